#include "desktop/DataFolders.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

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

}  // namespace

DataFolders::DataFolders(const std::string& folder)
    : _documents(
          madeWritable(folder.empty() ? xdgFolder("XDG_DATA_HOME", ".local/share") : fs::path(folder) / "documents")),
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
