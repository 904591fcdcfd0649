package com.rubitint.engine;

/**
 * The engine's own entries: all that an activity needs to drive the library. Main (GL) thread only. Sizes and
 * positions are in pixels, positions from the surface's top-left corner.
 */
public final class Engine {
    private Engine() {}

    /** Names the folder of the read-only assets, before the first surface. */
    public static native void setAssetFolder(String folder);

    /** Sends the web requests for a host name to "HOST:PORT" instead, as plain HTTP. An empty address undoes it. */
    public static native void routeHost(String host, String address);

    /** The bits wanted of the surface: red, green, blue, alpha, depth, stencil, and then the number of samples. */
    public static native int[] contextAttributes();

    /** A new GL context is current. The first one launches the game; false when that fails. */
    public static native boolean surfaceCreated(int width, int height);

    public static native void surfaceResized(int width, int height);

    /** The GL context is about to go. */
    public static native void surfaceDestroyed();

    /** What notches and system bars cover. */
    public static native void setSafeInsets(float left, float bottom, float right, float top);

    /** Runs one frame, {@code dt} seconds after the last. True when there is a new picture to show. */
    public static native boolean frame(float dt);

    /** The seconds from one frame to the next that the game asks for. */
    public static native float frameInterval();

    public static native void pause();

    public static native void resume();

    /** The arrays hold one element for each finger; times are in seconds. */
    public static native void touchesBegan(int[] ids, float[] xs, float[] ys, double[] times);

    public static native void touchesMoved(int[] ids, float[] xs, float[] ys, double[] times);

    public static native void touchesEnded(int[] ids, float[] xs, float[] ys, double[] times);

    public static native void touchesCancelled(int[] ids, float[] xs, float[] ys, double[] times);
}
