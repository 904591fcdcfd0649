/*
 * Builds the paths of a picture's files from the documents directory, a prefix, the local id and
 * an optional suffix, and deletes the files that are no longer wanted. A deletion is judged by
 * what is left on disk, so a file that was already absent counts as removed and only one that
 * remains is reported.
 */
#include "App/services/PictureFiles.h"

#include <utility>

#include "App/services/AppUtils.h"
#include "mod/core/FFileUtils.h"

namespace PictureFiles {

namespace {

constexpr char kRemoveSource[] = "PictureFiles.removeProgress";
constexpr int kProgressKept = 10;
constexpr int kThumbnailKept = 20;
constexpr int kOrderKept = 30;
constexpr char kRemoveGameSource[] = "PictureFiles.removeGame";
constexpr int kGameKept = 10;

// Nothing is put between the directory and the name, so documentsDirectory must already end in a
// separator. Pid 7 with "c" and "g" gives the name c7g.
std::string path(const char* prefix, int64_t pid, const char* suffix = "") {
    return AppUtils::shared->documentsDirectory + prefix + std::to_string(pid) + suffix;
}

}  // namespace

std::string game(int64_t pid) {
    return path("c", pid, "g");
}

std::string icon(int64_t pid) {
    return path("c", pid, "i");
}

std::string description(int64_t pid) {
    return path("c", pid, "n");
}

std::string progress(int64_t pid) {
    return path("s", pid);
}

std::string progressThumbnail(int64_t pid) {
    return path("s", pid, "i");
}

std::string order(int64_t pid) {
    return path("sa", pid);
}

std::string completedOrder(int64_t pid) {
    return path("sad", pid);
}

bool removeProgress(int64_t pid) {
    const std::pair<std::string, int> files[] = {
        {progress(pid), kProgressKept}, {progressThumbnail(pid), kThumbnailKept}, {order(pid), kOrderKept}};
    // One file that stays does not end the loop: the others are still tried, and each that remains
    // is reported under its own code.
    bool isRemoved = true;
    for (const auto& [file, code] : files) {
        // A file that was never written is no failure.
        if (FFileUtils::remove(file) || !FFileUtils::exists(file)) continue;
        AppUtils::internalError(kRemoveSource, code);
        isRemoved = false;
    }
    return isRemoved;
}

void removeGame(int64_t pid) {
    const std::string file = game(pid);
    if (!FFileUtils::remove(file) && FFileUtils::exists(file)) AppUtils::internalError(kRemoveGameSource, kGameKept);
}

}  // namespace PictureFiles
