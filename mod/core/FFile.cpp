#include "mod/core/FFile.h"

#include <fcntl.h>
#include <unistd.h>

#include "mod/core/FFileUtils.h"

namespace {

constexpr mode_t kPermissions = 0644;
constexpr size_t kUnsizedBlock = 1024;

/// Repeats `transfer(done, left)`, a system call that may move fewer bytes than asked, until `n` have moved.
template <class Transfer>
bool transferAll(long long n, Transfer transfer) {
    for (long long done = 0; done < n;) {
        const ssize_t moved = transfer(done, static_cast<size_t>(n - done));
        if (moved <= 0) return false;
        done += moved;
    }
    return n >= 0;
}

}  // namespace

FFile::~FFile() {
    close();
}

bool FFile::openr(const std::string& path) {
    return _open(path, O_RDONLY);
}

bool FFile::openw(const std::string& path) {
    return _open(path, O_WRONLY | O_CREAT | O_TRUNC);
}

bool FFile::openrw(const std::string& path) {
    return _open(path, O_RDWR | O_CREAT);
}

bool FFile::openNew(const std::string& path) {
    return _open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
}

bool FFile::_open(const std::string& path, int flags) {
    close();
    _descriptor = ::open(path.c_str(), flags | O_CLOEXEC, kPermissions);
    return isOpen();
}

bool FFile::close() {
    return !isOpen() || ::close(std::exchange(_descriptor, -1)) == 0;
}

long long FFile::getSize() const {
    const long long position = seek(0, SEEK_CUR);
    if (position < 0) return -1;
    const long long size = seek(0, SEEK_END);
    return seek(position) < 0 ? -1 : size;
}

long long FFile::seek(long long offset, int whence) const {
    return isOpen() ? ::lseek(_descriptor, offset, whence) : 0;
}

bool FFile::trunc(long long length) const {
    return isOpen() && ::ftruncate(_descriptor, length) == 0;
}

bool FFile::read2(void* buffer, long long n) const {
    return isOpen() && transferAll(n, [&](long long done, size_t left) {
               return ::read(_descriptor, static_cast<char*>(buffer) + done, left);
           });
}

bool FFile::write2(const void* data, long long n) const {
    return isOpen() && transferAll(n, [&](long long done, size_t left) {
               return ::write(_descriptor, static_cast<const char*>(data) + done, left);
           });
}

bool FFile::readAt(long long offset, void* buffer, long long n) const {
    return isOpen() && transferAll(n, [&](long long done, size_t left) {
               return ::pread(_descriptor, static_cast<char*>(buffer) + done, left, offset + done);
           });
}

bool FFile::writeAt(long long offset, const void* data, long long n) const {
    return isOpen() && transferAll(n, [&](long long done, size_t left) {
               return ::pwrite(_descriptor, static_cast<const char*>(data) + done, left, offset + done);
           });
}

bool FFile::file_read(const std::string& path, std::string& out) {
    FFile file;
    if (!file._openToReadWhole(path)) return false;
    out.clear();
    const long long size = file.getSize();
    if (size < 0) return file._appendRest(out);
    out.resize(static_cast<size_t>(size));
    return file.read2(out.data(), size);
}

bool FFile::_openToReadWhole(const std::string& path) {
    // A directory opens for reading too, and some file systems give it an enormous size.
    return !FFileUtils::exists(path, FFileUtils::kDirectory) && openr(path);
}

bool FFile::_appendRest(std::string& out) const {
    char block[kUnsizedBlock];
    ssize_t n;
    while ((n = ::read(_descriptor, block, sizeof block)) > 0) out.append(block, static_cast<size_t>(n));
    return n == 0;
}

bool FFile::file_write(const std::string& path, const void* data, unsigned long long n) {
    FFile file;
    return file.openw(path) && file.write2(data, static_cast<long long>(n)) && file.close();
}
