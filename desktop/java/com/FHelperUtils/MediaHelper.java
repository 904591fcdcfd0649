package com.FHelperUtils;

import com.rubitint.desktop.VideoEncoder;
import java.io.File;
import java.io.IOException;
import java.nio.ByteBuffer;

/** The library's video encoder: one video at a time. Main thread only; no method waits for the encoding. */
public final class MediaHelper {
    private static final int STARTED = 0;
    private static final int BAD_SIZE = 1;
    private static final int NO_ENCODER = 2;

    private static VideoEncoder encoder;

    private MediaHelper() {}

    public static int mediaStart(int width, int height, String path) {
        mediaRelease();
        if (width <= 0 || height <= 0 || width % 2 != 0 || height % 2 != 0) {
            return BAD_SIZE;
        }
        try {
            encoder = VideoEncoder.start(width, height, new File(path).toPath());
            return STARTED;
        } catch (IOException | IllegalArgumentException failure) {
            System.err.println("rubitint: cannot make a video: " + failure.getMessage());
            return NO_ENCODER;
        }
    }

    /** Abandons a video that is not done. One that is done stays. */
    public static void mediaRelease() {
        if (encoder != null) {
            encoder.cancel();
            encoder = null;
        }
    }

    public static boolean mediaStartAppendFrame() {
        return encoder != null && encoder.hasRoom();
    }

    public static boolean mediaAppendFrame(long frame) {
        return encoder != null && encoder.append(buffer -> mediaFillAppendingFrame(buffer, frame));
    }

    public static boolean mediaUpdateOutput() {
        return encoder != null && !encoder.hasFailed();
    }

    public static boolean mediaFinishFrame() {
        return encoder != null && encoder.finish();
    }

    public static boolean mediaIsDone() {
        return encoder != null && encoder.isDone();
    }

    /** Writes the frame into a direct buffer as NV12, and answers the number of bytes. */
    private static native int mediaFillAppendingFrame(ByteBuffer buffer, long frame);
}
