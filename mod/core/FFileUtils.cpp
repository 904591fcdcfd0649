#include "mod/core/FFileUtils.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "mod/core/FFile.h"

namespace {

using WriteResult = FFileUtils::WriteResult;

/// Makes `temporaryPath` a new file of this process's own. Whatever stands at that name goes first, as far as the
/// folder lets it: a former write's leftover, which may belong to someone else, a link, which is never followed, or a
/// pipe, which is never waited on. A folder in its place stays.
bool openAfresh(FFile& file, const std::string& temporaryPath) {
    struct stat status;
    if (::lstat(temporaryPath.c_str(), &status) == 0) {
        if (S_ISDIR(status.st_mode)) return false;
        // What cannot be removed makes the creation fail.
        ::unlink(temporaryPath.c_str());
    }
    return file.openNew(temporaryPath);
}

WriteResult writeAndClose(FFile& file, std::initializer_list<FFileUtils::Bytes> pieces) {
    int index = 0;
    for (const FFileUtils::Bytes piece : pieces) {
        if (!file.write2(piece.data(), std::ssize(piece))) return {WriteResult::Step::Write, index};
        ++index;
    }
    if (!file.close()) return {WriteResult::Step::Write, std::max(index - 1, 0)};
    return {};
}

}  // namespace

bool FFileUtils::exists(const std::string& path, int kinds) {
    struct stat status;
    if (::stat(path.c_str(), &status) != 0) return false;
    return (S_ISREG(status.st_mode) && (kinds & kFile)) || (S_ISDIR(status.st_mode) && (kinds & kDirectory));
}

bool FFileUtils::mkdir(const std::string& path, unsigned short mode) {
    return ::mkdir(path.c_str(), mode) == 0 || errno == EEXIST;
}

bool FFileUtils::rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool FFileUtils::remove(const std::string& path) {
    return std::remove(path.c_str()) == 0;
}

std::string FFileUtils::asDirectory(const std::string& path, bool withSlash) {
    if (path.empty() || path.ends_with('/') == withSlash) return path;
    return withSlash ? path + '/' : path.substr(0, path.size() - 1);
}

WriteResult FFileUtils::writeAtomically(const std::string& path, std::initializer_list<Bytes> pieces) {
    return writeAtomically(path, pieces, path + '~');
}

WriteResult FFileUtils::writeAtomically(const std::string& path, std::initializer_list<Bytes> pieces,
                                        const std::string& temporaryPath) {
    FFile file;
    if (!openAfresh(file, temporaryPath)) return {WriteResult::Step::Open};
    WriteResult result = writeAndClose(file, pieces);
    if (result && !rename(temporaryPath, path)) result = {WriteResult::Step::Rename};
    if (!result) remove(temporaryPath);
    return result;
}
