#pragma once

#include <functional>
#include <string>

/// Stands between the process and its disk. The test program defines the C library's functions that change files, so
/// every change passes through here, SQLite's too, and the game's library knows nothing of it.
namespace Disk {

/// A call that is about to change a file, or to open one that is there.
struct Change {
    /// Open is any open of a file that is there, which it does not empty. Opens on other threads, such as the icon
    /// loader's, are never refused.
    enum class Kind { Create, Write, Truncate, Rename, Remove, Open };

    Kind kind;
    /// Below the watched folder.
    std::string file;
    /// Does the first half of a write ahead of time. Empty for the other kinds, which cannot be torn.
    std::function<void()> tear{};

    std::string describe() const;
};

/// Answers whether the change may happen; when not, the call fails as on a full disk, or an open as on a disk that
/// fails to read. What it does to files itself is not watched.
using Watcher = std::function<bool(const Change&)>;

/// From now on `watcher` is asked about every change below `folder`. An empty one ends the watch. The game
/// changes its files on the main thread alone; a change on any other fails the test.
void watch(const std::string& folder, Watcher watcher);

}  // namespace Disk
