#include "desktop/EndWatch.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string_view>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kLookInterval = std::chrono::milliseconds(100);

std::atomic<bool> gHasReported = false;

enum class Work { Other, OnAFile, OnADescriptor };

/// What a system call works on, for the calls that read, write or change files. Those that may wait for another
/// program, such as locks, are not among them.
Work workOf(long call) {
    switch (call) {
        case SYS_read:
        case SYS_write:
        case SYS_pread64:
        case SYS_pwrite64:
        case SYS_readv:
        case SYS_writev:
        case SYS_preadv:
        case SYS_pwritev:
        case SYS_preadv2:
        case SYS_pwritev2:
        case SYS_fsync:
        case SYS_fdatasync:
        case SYS_sync_file_range:
        case SYS_syncfs:
        case SYS_ftruncate:
        case SYS_fallocate:
        case SYS_fstat:
        case SYS_getdents64: return Work::OnADescriptor;
        // A call on a path; or a close, whose descriptor is gone while it writes back what the file held.
        case SYS_close:
        case SYS_sync:
        case SYS_openat:
        case SYS_openat2:
        case SYS_renameat:
        case SYS_renameat2:
        case SYS_unlinkat:
        case SYS_mkdirat:
        case SYS_linkat:
        case SYS_symlinkat:
        case SYS_readlinkat:
        case SYS_truncate:
        case SYS_newfstatat:
        case SYS_statx:
        case SYS_faccessat:
        case SYS_faccessat2:
        case SYS_fchmodat:
        case SYS_fchownat:
        case SYS_utimensat:
#ifdef SYS_open
        case SYS_open:
        case SYS_creat:
        case SYS_rename:
        case SYS_unlink:
        case SYS_mkdir:
        case SYS_rmdir:
        case SYS_link:
        case SYS_symlink:
        case SYS_readlink:
        case SYS_stat:
        case SYS_lstat:
        case SYS_access:
        case SYS_chmod:
        case SYS_chown:
#endif
            return Work::OnAFile;
        default: return Work::Other;
    }
}

/// Whether a descriptor of this process stands for a file in a file system.
bool isAFile(long descriptor) {
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    std::array<char, PATH_MAX> name{};
    const ssize_t size = readlink(link.c_str(), name.data(), name.size());
    const std::string_view path(name.data(), size > 0 ? static_cast<size_t>(size) : 0);
    // Sockets, pipes and other files without a path are named like "socket:[17]".
    return path.starts_with('/') && !path.starts_with("/dev/");
}

/// Whether a thread of this process sits in a system call that works on a file, in it or stopped by a tracer as it
/// enters or leaves it.
bool isWorkingOnAFile(pid_t thread) {
    // "running", or the call's number followed by its arguments in hexadecimal; -1 for a thread blocked outside one.
    std::ifstream state("/proc/self/task/" + std::to_string(thread) + "/syscall");
    long call = -1;
    unsigned long firstArgument = 0;
    if (!(state >> call >> std::hex >> firstArgument)) return false;
    switch (workOf(call)) {
        case Work::OnAFile: return true;
        case Work::OnADescriptor: return isAFile(static_cast<int>(firstArgument));
        case Work::Other: break;
    }
    return false;
}

[[noreturn]] void watch(pid_t mainThread, const std::function<std::string()>& reason) {
    std::string why;
    while ((why = reason()).empty()) std::this_thread::sleep_for(kLookInterval);
    auto left = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(EndWatch::kGraceSeconds));
    for (auto lookedAt = Clock::now(); left > Clock::duration::zero();) {
        std::this_thread::sleep_for(std::min<Clock::duration>(kLookInterval, left));
        const auto now = Clock::now();
        if (!isWorkingOnAFile(mainThread)) left -= now - lookedAt;
        lookedAt = now;
    }
    EndWatch::report(why);
    _exit(EXIT_FAILURE);
}

}  // namespace

void EndWatch::start(std::function<std::string()> reason) {
    std::thread(watch, gettid(), std::move(reason)).detach();
}

void EndWatch::report(const std::string& reason) {
    if (!gHasReported.exchange(true)) std::fprintf(stderr, "rubitint: %s\n", reason.c_str());
}
