package com.rubitint.desktop;

import java.awt.AWTError;
import java.awt.HeadlessException;
import java.awt.Toolkit;
import java.awt.datatransfer.StringSelection;
import java.io.File;
import java.io.IOException;
import java.net.URLEncoder;
import java.nio.charset.StandardCharsets;
import java.nio.file.Path;
import java.util.List;
import java.util.concurrent.Executor;
import java.util.concurrent.Executors;
import java.util.function.Consumer;
import javax.swing.SwingUtilities;

/** The player's desktop. It has no adverts. */
public final class DesktopDevice implements Device {
    /** Starting the window toolkit or another program takes longer than a frame. */
    private final Executor background = Executors.newSingleThreadExecutor();

    public DesktopDevice() {
        background.execute(Typeface::warmUp);
    }

    @Override
    public void copyToClipboard(String text) {
        onSwingThread(
            () -> Toolkit.getDefaultToolkit().getSystemClipboard().setContents(new StringSelection(text), null));
    }

    @Override
    public void openWebPage(String url) {
        // The desktop would open a file or start a program just as readily.
        if (url.matches("(?is)https?://.+")) {
            open(url);
        } else {
            System.err.println("rubitint: not a web address: " + url);
        }
    }

    @Override
    public void composeMail(String address, String subject, String body) {
        open("mailto:" + escape(address).replace("%40", "@") + "?subject=" + escape(subject)
            + "&body=" + escape(body.replace("\n", "\r\n")));
    }

    @Override
    public void share(File file, String text) {
        background.execute(() -> {
            String kind = ShareFolder.isVideo(file.toPath()) ? "video" : "picture";
            try {
                Path copy = ShareFolder.keep(file.toPath());
                tell("Your " + kind + " is saved", copy.getFileName() + "\nin " + copy.getParent());
                open(copy.toString());
            } catch (IOException failure) {
                tell("Your " + kind + " could not be saved", failure.getMessage());
            }
        });
    }

    @Override
    public void askForTag(List<String> suggestions, Consumer<String> onTyped) {
        onSwingThread(() -> TagPicker.open(suggestions, onTyped));
    }

    @Override
    public boolean showInterstitial() {
        return false;
    }

    @Override
    public boolean isRewardedVideoReady() {
        return false;
    }

    /** On the terminal too, for a desktop on which no dialog opens. */
    private void tell(String heading, String text) {
        System.out.println(heading + ": " + text.replace('\n', ' '));
        onSwingThread(() -> Notice.open(heading, text));
    }

    private void onSwingThread(Runnable task) {
        background.execute(() -> {
            try {
                SwingUtilities.invokeLater(task);
            } catch (AWTError | HeadlessException failure) {
                System.err.println("rubitint: dialogs and the clipboard need an X11 display");
            }
        });
    }

    /** Hands {@code target} to the program that the player has chosen for its kind. */
    private void open(String target) {
        background.execute(() -> {
            try {
                new ProcessBuilder("xdg-open", target).inheritIO().start();
            } catch (IOException failure) {
                System.err.println("rubitint: " + failure.getMessage());
            }
        });
    }

    private static String escape(String text) {
        return URLEncoder.encode(text, StandardCharsets.UTF_8).replace("+", "%20");
    }
}
