#include "App/services/PictureFiles.h"

#include "App/services/AppUtils.h"
#include "mod/core/FFileUtils.h"

namespace PictureFiles {

namespace {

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

void removeProgress(int64_t pid) {
    for (const std::string& file : {progress(pid), progressThumbnail(pid), order(pid)}) FFileUtils::remove(file);
}

}  // namespace PictureFiles
