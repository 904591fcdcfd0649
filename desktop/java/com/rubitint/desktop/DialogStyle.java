package com.rubitint.desktop;

import java.awt.Color;
import java.awt.Cursor;
import java.awt.Dimension;
import java.awt.FlowLayout;
import java.awt.Font;
import java.awt.Graphics;
import java.awt.Graphics2D;
import java.awt.LayoutManager;
import java.awt.Rectangle;
import java.awt.RenderingHints;
import java.awt.event.KeyEvent;
import javax.swing.BorderFactory;
import javax.swing.JButton;
import javax.swing.JComponent;
import javax.swing.JDialog;
import javax.swing.JLabel;
import javax.swing.JPanel;
import javax.swing.JScrollBar;
import javax.swing.JScrollPane;
import javax.swing.KeyStroke;
import javax.swing.border.Border;
import javax.swing.plaf.basic.BasicScrollBarUI;

/** Makes the desktop's dialogs look like the game's own popups. Swing's thread only. */
final class DialogStyle {
    static final Color ACCENT = new Color(0x5856D6);
    static final Color ACCENT_TINT = new Color(0xEFEFFB);
    static final Color TEXT = new Color(0x26253D);
    static final Color MUTED = new Color(0xDCDBF6);
    static final Font TEXT_FONT = new Font("Roboto", Font.PLAIN, 16);
    static final int GAP = 12;
    static final Border ROW_PADDING = BorderFactory.createEmptyBorder(6, 8, 6, 8);

    private static final int MARGIN = 20;
    private static final int SCROLL_BAR_WIDTH = 6;

    private DialogStyle() {}

    /** Fills {@code dialog} and centres it. It stays above the game's window, which runs on; Escape closes it. */
    static void layOut(JDialog dialog, String title, JPanel content) {
        content.setBorder(BorderFactory.createEmptyBorder(MARGIN, MARGIN, MARGIN, MARGIN));
        dialog.setTitle(title);
        dialog.setContentPane(content);
        dialog.setDefaultCloseOperation(JDialog.DISPOSE_ON_CLOSE);
        dialog.getRootPane().registerKeyboardAction(press
            -> dialog.dispose(),
            KeyStroke.getKeyStroke(KeyEvent.VK_ESCAPE, 0), JComponent.WHEN_IN_FOCUSED_WINDOW);
        dialog.setAlwaysOnTop(true);
        dialog.pack();
        dialog.setLocationRelativeTo(null);
    }

    static JPanel panel(LayoutManager layout) {
        JPanel panel = new JPanel(layout);
        panel.setBackground(Color.WHITE);
        return panel;
    }

    static JLabel heading(String text) {
        JLabel heading = new JLabel(text);
        heading.setFont(TEXT_FONT.deriveFont(Font.BOLD, 19));
        heading.setForeground(TEXT);
        return heading;
    }

    static JButton primaryButton(String text) {
        return new PillButton(text, ACCENT, Color.WHITE);
    }

    static JButton plainButton(String text) {
        return new PillButton(text, ACCENT_TINT, ACCENT);
    }

    static JPanel buttonRow(JButton... buttons) {
        JPanel row = panel(new FlowLayout(FlowLayout.RIGHT, GAP / 2, 0));
        for (JButton button : buttons) {
            row.add(button);
        }
        return row;
    }

    static JScrollPane scrolling(JComponent view, Dimension size) {
        JScrollPane pane = new JScrollPane(view);
        pane.setHorizontalScrollBarPolicy(JScrollPane.HORIZONTAL_SCROLLBAR_NEVER);
        pane.setBorder(null);
        pane.setPreferredSize(size);
        JScrollBar bar = pane.getVerticalScrollBar();
        bar.setUI(new SlimScrollBar());
        bar.setPreferredSize(new Dimension(SCROLL_BAR_WIDTH, 0));
        return pane;
    }

    private static void fillPill(Graphics graphics, Rectangle box, Color color) {
        Graphics2D smooth = (Graphics2D) graphics.create();
        int diameter = Math.min(box.width, box.height);
        smooth.setRenderingHint(RenderingHints.KEY_ANTIALIASING, RenderingHints.VALUE_ANTIALIAS_ON);
        smooth.setColor(color);
        smooth.fillRoundRect(box.x, box.y, box.width, box.height, diameter, diameter);
        smooth.dispose();
    }

    private static final class PillButton extends JButton {
        PillButton(String text, Color fill, Color ink) {
            super(text);
            setFont(TEXT_FONT.deriveFont(Font.BOLD, 15));
            setBackground(fill);
            setForeground(ink);
            setBorder(BorderFactory.createEmptyBorder(10, 24, 10, 24));
            setContentAreaFilled(false);
            setCursor(Cursor.getPredefinedCursor(Cursor.HAND_CURSOR));
        }

        @Override
        protected void paintComponent(Graphics graphics) {
            Color fill = getModel().isPressed() ? getBackground().darker() : getBackground();
            fillPill(graphics, new Rectangle(getSize()), isEnabled() ? fill : MUTED);
            super.paintComponent(graphics);
        }
    }

    private static final class SlimScrollBar extends BasicScrollBarUI {
        @Override
        protected void configureScrollBarColors() {
            trackColor = Color.WHITE;
        }

        @Override
        protected void paintThumb(Graphics graphics, JComponent bar, Rectangle thumb) {
            fillPill(graphics, thumb, MUTED);
        }

        @Override
        protected JButton createDecreaseButton(int orientation) {
            JButton none = new JButton();
            none.setPreferredSize(new Dimension());
            return none;
        }

        @Override
        protected JButton createIncreaseButton(int orientation) {
            return createDecreaseButton(orientation);
        }
    }
}
