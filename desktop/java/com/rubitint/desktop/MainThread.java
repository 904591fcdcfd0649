package com.rubitint.desktop;

import java.util.Queue;
import java.util.concurrent.ConcurrentLinkedQueue;

/** The way from Java's other threads to the one thread that may call the library. */
public final class MainThread {
    private static final Queue<Runnable> posted = new ConcurrentLinkedQueue<>();

    private MainThread() {}

    /** Runs {@code task} on the main thread before the next frame. Any thread. */
    public static void post(Runnable task) {
        posted.add(task);
    }

    /** Called by the host before each frame. */
    static void runPosted() {
        for (Runnable task = posted.poll(); task != null; task = posted.poll()) {
            task.run();
        }
    }
}
