package com.rubitint.test;

import com.rubitint.desktop.Device;
import com.rubitint.desktop.ShareFolder;
import java.io.File;
import java.io.IOException;
import java.io.UncheckedIOException;
import java.util.List;
import java.util.function.Consumer;

/**
 * The device of the tests: it answers as the harness tells it to, and opens nothing. What is shared is copied to
 * "shared" in the data folder. The journal shows the rest.
 */
public final class ScriptedDevice implements Device {
    private static boolean interstitialReady;
    private static boolean rewardedVideoReady;
    private static List<String> suggestedTags = List.of();
    private static Consumer<String> openTagDialog;

    static void setAdverts(boolean interstitial, boolean rewardedVideo) {
        interstitialReady = interstitial;
        rewardedVideoReady = rewardedVideo;
    }

    static boolean isTagDialogOpen() {
        return openTagDialog != null;
    }

    /** One tag a line. */
    static String suggestedTags() {
        return String.join("\n", suggestedTags);
    }

    static void typeTag(String text) {
        openTagDialog.accept(text);
        openTagDialog = null;
    }

    @Override
    public void askForTag(List<String> suggestions, Consumer<String> onTyped) {
        suggestedTags = suggestions;
        openTagDialog = onTyped;
    }

    @Override
    public boolean showInterstitial() {
        return interstitialReady;
    }

    @Override
    public boolean isRewardedVideoReady() {
        return rewardedVideoReady;
    }

    @Override
    public void copyToClipboard(String text) {}

    @Override
    public void openWebPage(String url) {}

    @Override
    public void composeMail(String address, String subject, String body) {}

    @Override
    public void share(File file, String text) {
        try {
            ShareFolder.keep(file.toPath());
        } catch (IOException failure) {
            throw new UncheckedIOException(failure);
        }
    }
}
