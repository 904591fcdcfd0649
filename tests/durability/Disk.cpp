/*
 * Stands in for the C library calls that open, write, cut, rename or remove files. Such a call
 * wraps the real system call in a lambda and hands it, with a kind and a path, to change(), which
 * asks the watcher set by watch() and then runs the lambda or fails. The lambdas use syscall() or
 * the *at functions, which are not redefined here, so they do not come back into change(). The
 * current watch is shared by all threads, while the mark for being inside the watcher is kept per
 * thread.
 */
#include "tests/durability/Disk.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <thread>
#include <utility>

namespace Disk {
namespace {

using Kind = Change::Kind;

struct Watch {
    std::string folder;
    Watcher watcher;
    // The thread that calls watch(), as the default is evaluated while the entry is built there.
    std::thread::id thread = std::this_thread::get_id();
};

/// Other threads may be looking at a watch that has ended, so none is ever freed.
std::atomic<const Watch*> gWatch = nullptr;
thread_local bool tIsInWatcher = false;

// Without a watch the lookup is skipped. That, like a failed lookup, gives an empty path, which
// lies below no watched folder, so change() lets the call through.
std::string pathOf(int descriptor) {
    if (!gWatch) return {};
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), ignored);
}

/// Makes the system call `call` unless the watcher objects.
template <class Call>
long change(Kind kind, std::string_view path, Call call, std::function<void()> tear = {}) {
    const Watch* watch = gWatch;
    // Files that the watcher touches itself go straight through; otherwise it would be asked about
    // its own changes without end.
    if (!watch || tIsInWatcher || !path.starts_with(watch->folder)) return call();
    if (kind == Kind::Open && std::this_thread::get_id() != watch->thread) return call();
    EXPECT_EQ(std::this_thread::get_id(), watch->thread) << path;

    tIsInWatcher = true;
    const bool isAllowed = watch->watcher({kind, std::string(path.substr(watch->folder.size())), std::move(tear)});
    tIsInWatcher = false;
    if (isAllowed) return call();
    // Set after the watcher has returned, since its own file calls may change errno.
    errno = kind == Kind::Open ? EIO : ENOSPC;
    return -1;
}

bool exists(const char* path) {
    return access(path, F_OK) == 0;
}

bool isFolder(const char* path) {
    std::error_code ignored;
    return std::filesystem::is_directory(path, ignored);
}

int openFile(const char* path, int flags, va_list rest) {
    // Reading an argument that was not passed is undefined, so this is done only for flags that
    // come with a mode. O_TMPFILE shares a bit with O_DIRECTORY, hence the comparison with the
    // whole mask.
    const mode_t mode = (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(rest, mode_t) : 0;
    const auto call = [=] { return syscall(SYS_openat, AT_FDCWD, path, flags, mode); };
    if (!exists(path)) return flags & O_CREAT ? change(Kind::Create, path, call) : call();
    if (flags & O_TRUNC) return change(Kind::Truncate, path, call);
    return isFolder(path) ? call() : change(Kind::Open, path, call);
}

}  // namespace

std::string Change::describe() const {
    // In the order of Change::Kind, whose value is the index: Rename is 3 and gives "rename ".
    constexpr const char* kVerbs[] = {"create ", "write ", "truncate ", "rename ", "remove ", "open "};
    return kVerbs[static_cast<int>(kind)] + file;
}

void watch(const std::string& folder, Watcher watcher) {
    static auto& watches = *new std::deque<Watch>;
    // The slash keeps "/a/data" from matching "/a/data2/x". A deque leaves its entries in place as
    // it grows, so older pointers stay valid.
    gWatch = watcher ? &watches.emplace_back(Watch{folder + '/', std::move(watcher)}) : nullptr;
}

}  // namespace Disk

using namespace Disk;

extern "C" {

int open(const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const int descriptor = openFile(path, flags, rest);
    va_end(rest);
    return descriptor;
}

ssize_t pwrite(int descriptor, const void* data, size_t size, off_t offset) {
    const auto put = [=](size_t count) { return syscall(SYS_pwrite64, descriptor, data, count, offset); };
    return change(
        Kind::Write, pathOf(descriptor), [&] { return put(size); }, [&] { put(size / 2); });
}

ssize_t write(int descriptor, const void* data, size_t size) {
    // Writes at the current position without moving it, so the whole write can still follow from
    // the same place: of 4096 bytes, 2048 go ahead.
    const auto tear = [=] { syscall(SYS_pwrite64, descriptor, data, size / 2, lseek(descriptor, 0, SEEK_CUR)); };
    return change(
        Kind::Write, pathOf(descriptor), [=] { return syscall(SYS_write, descriptor, data, size); }, tear);
}

int ftruncate(int descriptor, off_t length) noexcept {
    return change(Kind::Truncate, pathOf(descriptor), [=] { return syscall(SYS_ftruncate, descriptor, length); });
}

int rename(const char* from, const char* to) noexcept {
    // The old name alone decides whether the rename is watched, and is the one reported.
    return change(Kind::Rename, from, [=] { return renameat(AT_FDCWD, from, AT_FDCWD, to); });
}

int unlink(const char* path) noexcept {
    const auto call = [=] { return unlinkat(AT_FDCWD, path, 0); };
    // Removing a file that is not there changes nothing, so the watcher is not asked and the call
    // sets its own error.
    return exists(path) ? change(Kind::Remove, path, call) : call();
}

int remove(const char* path) noexcept {
    const int result = unlink(path);
    // Linux answers EISDIR when asked to unlink a folder. A refusal by the watcher leaves ENOSPC
    // instead, so it does not lead to rmdir.
    return result != 0 && errno == EISDIR ? rmdir(path) : result;
}

// The aliases below share one body for both names, which works only while both offset types have
// the same size.
static_assert(sizeof(off_t) == sizeof(off64_t));
[[gnu::alias("open")]] int open64(const char*, int, ...);
[[gnu::alias("pwrite")]] ssize_t pwrite64(int, const void*, size_t, off64_t);
[[gnu::alias("ftruncate")]] int ftruncate64(int, off64_t) noexcept;

}  // extern "C"
