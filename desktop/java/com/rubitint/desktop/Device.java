package com.rubitint.desktop;

import java.io.File;
import java.util.List;
import java.util.function.Consumer;

/**
 * What the Android side needs from the world around it: the desktop in the game, a scripted stand-in in the tests.
 * Called on the main thread, so no method may wait for the player.
 */
public interface Device {
    void copyToClipboard(String text);

    void openWebPage(String url);

    void composeMail(String address, String subject, String body);

    /** Offers a picture or a video to the player. */
    void share(File file, String text);

    /** Lets the player type a tag. {@code onTyped} is called on any thread, or never when the player cancels. */
    void askForTag(List<String> suggestions, Consumer<String> onTyped);

    /** True when an advert is shown. */
    boolean showInterstitial();

    boolean isRewardedVideoReady();
}
