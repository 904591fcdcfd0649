/*
 * Derives each path from the picture's id alone, so sharing a picture again reuses its file name.
 */
#include "App/share/SharedFiles.h"

#include "App/services/AppUtils.h"
#include "mod/core/FFileUtils.h"

namespace {

// Needs AppUtils::shared to be set. The closing slash lets pathOf append the name directly.
std::string folder() {
    return AppUtils::shared->documentsDirectory + "/video/";
}

std::string pathOf(int64_t pid, const char* extension) {
    return folder() + "Rubitint_" + std::to_string(pid) + extension;
}

}  // namespace

std::string SharedFiles::picture(int64_t pid) {
    return pathOf(pid, ".png");
}

std::string SharedFiles::video(int64_t pid) {
    return pathOf(pid, ".mp4");
}

void SharedFiles::prepareFolder(const std::string& source) {
    if (!FFileUtils::mkdir(folder())) AppUtils::internalError(source, 0);
}
