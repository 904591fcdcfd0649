#pragma once

#include <cstdint>
#include <map>
#include <optional>

class Phone;

/// What the player may count on, for one picture.
struct Promise {
    /// The player has been offered to play it.
    bool isInstalled = false;
    /// So many strokes must be there. All of them: the picture is completed.
    int saved = 0;
    /// So many may be: the last was under way, or the disk refused it.
    int begun = 0;
};

/// By server id.
using Promises = std::map<int64_t, Promise>;

/// A picture as the library knows it.
struct InstalledPicture {
    int64_t pid;
    double progress;

    /// Empty while it is not installed.
    static std::optional<InstalledPicture> find(int64_t spid);
};

/// Starts the stopped game, and fails the test unless its data is sound and keeps the promises.
void expectKeptAfterStart(Phone& phone, const Promises& promises);
