package com.rubitint.desktop;

import java.io.IOException;
import java.nio.file.FileAlreadyExistsException;
import java.nio.file.Files;
import java.nio.file.Path;

/**
 * Where the player finds what was shared: "Rubi Tint" in their pictures or videos folder, unless they named another.
 */
public final class ShareFolder {
    private static final String NAME = "Rubi Tint";

    private ShareFolder() {}

    /**
     * Copies {@code file} there and answers the copy. A different file of its name stays, and the copy is numbered; one
     * with the same content is the copy. It may take a while.
     */
    public static Path keep(Path file) throws IOException {
        Path folder = Files.createDirectories(folderFor(file));
        for (int number = 1;; number++) {
            Path copy = folder.resolve(numbered(file.getFileName().toString(), number));
            try {
                return Files.copy(file, copy);
            } catch (FileAlreadyExistsException taken) {
                if (Files.isRegularFile(copy) && Files.isReadable(copy) && Files.mismatch(file, copy) < 0) {
                    return copy;
                }
            }
        }
    }

    static boolean isVideo(Path file) {
        return file.toString().endsWith(".mp4");
    }

    private static Path folderFor(Path file) throws IOException {
        if (!Host.shareFolder().isEmpty()) {
            return Path.of(Host.shareFolder()).toAbsolutePath();
        }
        return (isVideo(file) ? userFolder("VIDEOS", "Videos") : userFolder("PICTURES", "Pictures")).resolve(NAME);
    }

    /** The desktop's settings name these folders in the player's language: XDG_PICTURES_DIR="$HOME/Bilder". */
    private static Path userFolder(String kind, String usualName) throws IOException {
        String home = environment("HOME", System.getProperty("user.home"));
        Path settings = Path.of(environment("XDG_CONFIG_HOME", home + "/.config"), "user-dirs.dirs");
        String start = "XDG_" + kind + "_DIR=\"";
        if (Files.isReadable(settings)) {
            for (String line : Files.readAllLines(settings)) {
                if (line.startsWith(start) && line.indexOf('"', start.length()) > 0) {
                    String folder = line.substring(start.length(), line.lastIndexOf('"')).replace("$HOME", home);
                    return Path.of(home).resolve(folder);
                }
            }
        }
        return Path.of(home, usualName);
    }

    private static String environment(String name, String otherwise) {
        String value = System.getenv(name);
        return value == null || value.isEmpty() ? otherwise : value;
    }

    private static String numbered(String name, int number) {
        return number == 1 ? name : name.replaceFirst("(\\.[^.]*)?$", " (" + number + ")$1");
    }
}
