#pragma once

#include <optional>
#include <string>

/// In points, pixels or the window system's units, as its user says.
struct WindowSize {
    int width;
    int height;
};

/// What the player asked for on the command line.
struct Options {
    /// Empty for the XDG folders.
    std::string dataFolder;
    /// Empty for "Rubi Tint" in the user's pictures or videos folder.
    std::string shareFolder;
    /// In points.
    std::optional<WindowSize> size;
    /// Pixels to a point.
    std::optional<float> scale;
    bool tablet = false;
    /// Empty for none.
    std::string journalFile;
    /// A folder to serve, or "HOST:PORT" of a server to use, instead of the game's own pictures. At most one is set.
    std::string contentFolder;
    std::string server;
};

/// Nothing when the command line asked only for the help or the version, which has then been printed.
/// Throws HostError for a bad option.
std::optional<Options> parseOptions(int argc, const char* const* argv);
