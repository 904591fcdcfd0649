#include "desktop/DataFolders.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <vector>

#include "desktop/android/HostError.h"

namespace fs = std::filesystem;

namespace {

fs::path xdgFolder(const char* variable, const char* underHome) {
    const char* chosen = std::getenv(variable);
    if (chosen && fs::path(chosen).is_absolute()) return fs::path(chosen) / "rubitint";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw HostError("HOME is not set: name a folder with --data-dir");
    return fs::path(home) / underHome / "rubitint";
}

std::string madeWritable(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error && access(folder.c_str(), R_OK | W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
    if (error) throw HostError("cannot write to " + folder.string() + ": " + error.message());
    return fs::canonical(folder);
}

/// The files that the game writes into where they stand: its database with the logs beside it, and the two crash-safe
/// saves. The others it replaces whole, temporaries left by an earlier write included, or leaves be, which the folder
/// allows whoever owns them. An install writes over a picture's files too, but only under a new id, and says so when
/// it cannot.
bool isWrittenInPlace(const std::string& name) {
    constexpr std::string_view kNames[] = {"db.sqlite",         "db.sqlite-wal", "db.sqlite-shm",
                                           "db.sqlite-journal", "asave",         "asaveAnimation"};
    return std::ranges::find(kNames, name) != std::end(kNames);
}

/// Answers `folder`. A file of another user's would let the game show its progress but save nothing, without a word.
/// Each is opened as the game opens it, to read and write: one that can be written but not read would hold strokes
/// that the game cannot get back. Opening a file neither creates, empties nor changes it; only regular files are
/// tried, since opening another kind may wait or act.
std::string withWritableFiles(const std::string& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (isWrittenInPlace(entry.path().filename()) && entry.is_regular_file(error)) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    for (const fs::path& path : files) {
        const int file = open(path.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (file < 0) throw HostError("cannot read and write " + path.string() + ": " + std::strerror(errno));
        close(file);
    }
    return folder;
}

}  // namespace

DataFolders::DataFolders(const std::string& folder)
    : _documents(withWritableFiles(
          madeWritable(folder.empty() ? xdgFolder("XDG_DATA_HOME", ".local/share") : fs::path(folder) / "documents"))),
      _cache(madeWritable(folder.empty() ? xdgFolder("XDG_CACHE_HOME", ".cache") : fs::path(folder) / "cache")),
      _lock(open(_documents.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    // The kernel drops the lock with the process, so a crash leaves nothing stale. A file system without locks
    // fails with another error, which is no reason to refuse to play.
    if (flock(_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_lock);
        throw HostError("another game is already running on " + _documents);
    }
}

DataFolders::~DataFolders() {
    close(_lock);
}
