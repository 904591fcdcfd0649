package com.rubitint.desktop;

import java.awt.BorderLayout;
import java.awt.Dimension;
import java.awt.event.KeyEvent;
import java.awt.event.MouseAdapter;
import java.awt.event.MouseEvent;
import java.util.Comparator;
import java.util.List;
import java.util.Locale;
import java.util.function.Consumer;
import javax.swing.BorderFactory;
import javax.swing.JButton;
import javax.swing.JComponent;
import javax.swing.JDialog;
import javax.swing.JLabel;
import javax.swing.JList;
import javax.swing.JPanel;
import javax.swing.JTextField;
import javax.swing.KeyStroke;
import javax.swing.ListSelectionModel;
import javax.swing.event.DocumentEvent;
import javax.swing.event.DocumentListener;

/** The dialog in which the player types a tag, over a list that narrows to the matching ones. Swing's thread only. */
final class TagPicker extends JDialog {
    private static TagPicker latest;

    private final List<String> tags;
    private final Consumer<String> onTyped;
    private final JTextField field = new JTextField();
    private final JList<String> matches = new JList<>();
    private final JButton addButton = DialogStyle.primaryButton("Add");

    /** Opens the dialog, in place of one that is still open. */
    static void open(List<String> tags, Consumer<String> onTyped) {
        if (latest != null) {
            latest.dispose();
        }
        latest = new TagPicker(tags, onTyped);
        latest.setVisible(true);
    }

    private TagPicker(List<String> tags, Consumer<String> onTyped) {
        this.tags = tags;
        this.onTyped = onTyped;
        JPanel content = DialogStyle.panel(new BorderLayout(0, DialogStyle.GAP));
        content.add(makeEntry(), BorderLayout.NORTH);
        content.add(makeList(), BorderLayout.CENTER);
        content.add(makeButtons(), BorderLayout.SOUTH);
        showMatches();
        DialogStyle.layOut(this, "Add category", content);
        getRootPane().setDefaultButton(addButton);
    }

    private JComponent makeEntry() {
        field.setFont(DialogStyle.TEXT_FONT);
        field.setForeground(DialogStyle.TEXT);
        field.setBorder(BorderFactory.createCompoundBorder(
            BorderFactory.createMatteBorder(0, 0, 2, 0, DialogStyle.ACCENT), DialogStyle.ROW_PADDING));
        field.getDocument().addDocumentListener(new Typing());
        onKey(KeyEvent.VK_DOWN, () -> moveSelection(1));
        onKey(KeyEvent.VK_UP, () -> moveSelection(-1));

        JPanel entry = DialogStyle.panel(new BorderLayout(0, DialogStyle.GAP));
        entry.add(DialogStyle.heading("What would you like to colour?"), BorderLayout.NORTH);
        entry.add(field, BorderLayout.CENTER);
        return entry;
    }

    private JComponent makeList() {
        matches.setSelectionMode(ListSelectionModel.SINGLE_SELECTION);
        matches.setFocusable(false);
        matches.setCellRenderer((list, tag, index, selected, focused) -> makeRow(tag, selected));
        matches.addListSelectionListener(change -> addButton.setEnabled(!choice().isEmpty()));
        matches.addMouseListener(new MouseAdapter() {
            @Override
            public void mouseClicked(MouseEvent click) {
                if (click.getClickCount() == 2) {
                    confirm();
                }
            }
        });
        return DialogStyle.scrolling(matches, new Dimension(300, 256));
    }

    private JComponent makeRow(String tag, boolean selected) {
        JLabel row = new JLabel();
        // Tags come from the server, and Swing would render one that starts with <html>, fetching its images.
        row.putClientProperty("html.disable", true);
        row.setText(tag);
        row.setFont(DialogStyle.TEXT_FONT);
        row.setForeground(DialogStyle.TEXT);
        row.setBackground(DialogStyle.ACCENT_TINT);
        row.setOpaque(selected);
        row.setBorder(DialogStyle.ROW_PADDING);
        return row;
    }

    private JComponent makeButtons() {
        JButton cancel = DialogStyle.plainButton("Cancel");
        cancel.addActionListener(click -> dispose());
        addButton.addActionListener(click -> confirm());
        return DialogStyle.buttonRow(cancel, addButton);
    }

    private void onKey(int key, Runnable action) {
        field.registerKeyboardAction(press -> action.run(), KeyStroke.getKeyStroke(key, 0), JComponent.WHEN_FOCUSED);
    }

    /** Lists the tags that contain the typed text, those that begin with it first. */
    private void showMatches() {
        String typed = fold(field.getText().strip());
        Comparator<String> bestFirst = Comparator.comparing(tag -> !fold(tag).startsWith(typed));
        matches.setListData(tags.stream()
                                .filter(tag -> fold(tag).contains(typed))
                                .sorted(bestFirst.thenComparing(String.CASE_INSENSITIVE_ORDER))
                                .toArray(String[] ::new));
        if (!typed.isEmpty()) {
            moveSelection(1);
        }
        addButton.setEnabled(!choice().isEmpty());
    }

    private void moveSelection(int rows) {
        int row = matches.getSelectedIndex() + rows;
        if (row >= 0 && row < matches.getModel().getSize()) {
            matches.setSelectedIndex(row);
            matches.ensureIndexIsVisible(row);
        }
    }

    private String choice() {
        return matches.isSelectionEmpty() ? field.getText().strip() : matches.getSelectedValue();
    }

    private void confirm() {
        if (!choice().isEmpty()) {
            onTyped.accept(choice());
            dispose();
        }
    }

    private static String fold(String text) {
        return text.toLowerCase(Locale.ROOT);
    }

    private final class Typing implements DocumentListener {
        @Override
        public void insertUpdate(DocumentEvent change) {
            showMatches();
        }

        @Override
        public void removeUpdate(DocumentEvent change) {
            showMatches();
        }

        @Override
        public void changedUpdate(DocumentEvent change) {}
    }
}
