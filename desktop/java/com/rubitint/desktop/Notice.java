package com.rubitint.desktop;

import java.awt.BorderLayout;
import java.awt.Dimension;
import javax.swing.JButton;
import javax.swing.JDialog;
import javax.swing.JPanel;
import javax.swing.JTextArea;

/** A dialog that tells the player one thing, in text that can be copied. Swing's thread only. */
final class Notice extends JDialog {
    private static final int TEXT_WIDTH = 340;

    private static Notice latest;

    /** Opens the dialog, in place of one that is still open. */
    static void open(String heading, String text) {
        if (latest != null) {
            latest.dispose();
        }
        latest = new Notice(heading, text);
        latest.setVisible(true);
    }

    private Notice(String heading, String text) {
        JButton okButton = DialogStyle.primaryButton("OK");
        okButton.setFocusPainted(false);
        okButton.addActionListener(press -> dispose());

        JPanel content = DialogStyle.panel(new BorderLayout(0, DialogStyle.GAP));
        content.add(DialogStyle.heading(heading), BorderLayout.NORTH);
        content.add(makeText(text), BorderLayout.CENTER);
        content.add(DialogStyle.buttonRow(okButton), BorderLayout.SOUTH);
        DialogStyle.layOut(this, "Share", content);
        getRootPane().setDefaultButton(okButton);
        okButton.requestFocusInWindow();
    }

    private static JTextArea makeText(String text) {
        JTextArea area = new JTextArea(text);
        area.setFont(DialogStyle.TEXT_FONT);
        area.setForeground(DialogStyle.TEXT);
        area.setEditable(false);
        area.setLineWrap(true);
        area.setWrapStyleWord(true);
        // It wraps, and so finds its height, only once it has a width.
        area.setSize(new Dimension(TEXT_WIDTH, 1));
        return area;
    }
}
