#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

/// Questions to, and changes of, the file system. Any thread.
class FFileUtils {
public:
    /// The kinds of entry that `exists` accepts, as bits.
    static constexpr int kDirectory = 4;
    static constexpr int kFile = 8;

    using Bytes = std::span<const uint8_t>;

    /// How `writeAtomically` went. True on success.
    struct WriteResult {
        enum class Step { None, Open, Write, Rename };

        Step failedStep = Step::None;
        /// With Step::Write, the index of the piece that could not be written.
        int failedPiece = 0;

        explicit operator bool() const { return failedStep == Step::None; }
    };

    static bool exists(const std::string& path, int kinds = kFile | kDirectory);
    /// Makes one directory. Also true when something is there already.
    static bool mkdir(const std::string& path, unsigned short mode = 0755);
    static bool rename(const std::string& from, const std::string& to);
    /// Removes a file or an empty directory.
    static bool remove(const std::string& path);
    /// The path with, or without, a closing "/". An empty path stays empty.
    static std::string asDirectory(const std::string& path, bool withSlash);

    /// Writes `pieces`, one after another, to `path` + "~" and moves that to `path`. Whenever the process dies, `path`
    /// is the old file or the whole new one. A failure keeps the old file and removes the temporary one. The temporary
    /// is always a new file: whatever stands at its name, a leftover of another owner, a link or a pipe, is removed
    /// first whenever its folder allows that, and nothing is ever written through it. A folder there makes it fail.
    static WriteResult writeAtomically(const std::string& path, std::initializer_list<Bytes> pieces);
    /// The same, under a temporary name of the caller's choice on the same file system.
    static WriteResult writeAtomically(const std::string& path, std::initializer_list<Bytes> pieces,
                                       const std::string& temporaryPath);

    /// A plain record, such as a file's header, as a piece to write.
    template <class Record>
    requires std::has_unique_object_representations_v<Record>
    static Bytes bytesOf(const Record& record) { return {reinterpret_cast<const uint8_t*>(&record), sizeof record}; }
    static Bytes bytesOfText(std::string_view text) {
        return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
    }
};
