package com.rubitint.desktop;

import com.rubitint.engine.Engine;
import java.io.IOException;

/** The Java end of the program that embeds this VM, which describes itself in the system properties "rubitint.*". */
public final class Host {
    private static Device device;

    private Host() {}

    /** Opens the journal, makes the device and loads the library. */
    static void start() throws IOException, ReflectiveOperationException {
        if (!setting("journal").isEmpty()) {
            Journal.open(setting("journal"));
        }
        device = Class.forName(setting("device")).asSubclass(Device.class).getConstructor().newInstance();
        System.load(setting("library"));
        Engine.setAssetFolder(setting("assets"));
    }

    public static Device device() {
        return device;
    }

    public static String documentsFolder() {
        return setting("documents");
    }

    public static String cacheFolder() {
        return setting("cache");
    }

    /** Empty when the player has named none. */
    public static String shareFolder() {
        return setting("share");
    }

    public static String version() {
        return setting("version");
    }

    private static String setting(String name) {
        return System.getProperty("rubitint." + name, "");
    }
}
