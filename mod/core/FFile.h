#pragma once

#include <cstdio>
#include <string>

#include "mod/core/FHeap.h"

/// An open file, unbuffered. A read or write succeeds only when every byte moved, and is not retried when interrupted.
/// Every operation fails on a closed file. One thread at a time.
class FFile {
public:
    FFile() = default;
    FFile(const FFile&) = delete;
    FFile& operator=(const FFile&) = delete;
    virtual ~FFile();

    /// Opens for reading. Like the others, it closes the previous file first, and when it fails errno says why.
    bool openr(const std::string& path);
    /// Opens for writing, creating or emptying the file.
    bool openw(const std::string& path);
    /// Opens for reading and writing, creating the file or keeping its contents.
    bool openrw(const std::string& path);
    /// Creates a file and opens it for writing. Fails when anything stands at `path` already, without following a link
    /// there or waiting on a pipe.
    bool openNew(const std::string& path);
    /// False when the system reports only now that a write failed. The file is closed either way.
    bool close();
    bool isOpen() const { return _descriptor >= 0; }

    /// The size in bytes; 0 when closed, -1 for a file that cannot seek. Keeps the position.
    long long getSize() const;
    /// The new position; 0 when closed, -1 on failure.
    long long seek(long long offset, int whence = SEEK_SET) const;
    /// Cuts or extends the file to `length` bytes.
    bool trunc(long long length) const;

    /// Moves `n` bytes at the position, and advances it.
    bool read2(void* buffer, long long n) const;
    bool write2(const void* data, long long n) const;

    /// Moves `n` bytes at `offset`, leaving the position alone.
    bool readAt(long long offset, void* buffer, long long n) const;
    bool writeAt(long long offset, const void* data, long long n) const;

    /// Replaces `out` by the whole file. Only the string form can read a file without a size, such as a pipe.
    static bool file_read(const std::string& path, std::string& out);
    template <class T>
    requires(sizeof(T) == 1) static bool file_read(const std::string& path, FHeap<T>& out) {
        FFile file;
        if (!file._openToReadWhole(path)) return false;
        out.clear(true);
        if (out.reserve(file.getSize()) && file.read2(out.items, out.count)) return true;
        out.clear(true);
        return false;
    }

    /// Writes a whole file in place. One that must survive a crash goes through FFileUtils::writeAtomically.
    static bool file_write(const std::string& path, const void* data, unsigned long long n);
    template <class T>
    static bool file_write(const std::string& path, const FHeap<T>& data) {
        return file_write(path, data.items, data.span().size_bytes());
    }

private:
    bool _open(const std::string& path, int flags);
    bool _openToReadWhole(const std::string& path);
    bool _appendRest(std::string& out) const;

    int _descriptor = -1;
};
