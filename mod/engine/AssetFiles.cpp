#include "mod/engine/AssetFiles.h"

#include "mod/core/FFile.h"

namespace engine {

namespace {

std::string& assetFolder() {
    static std::string folder = ".";
    return folder;
}

}  // namespace

void setAssetFolder(const std::string& folder) {
    assetFolder() = folder;
}

bool readAssetFile(const std::string& path, FHeap<uint8_t, FReferencerNone>& bytes) {
    return FFile::file_read(path.starts_with('/') ? path : assetFolder() + '/' + path, bytes);
}

}  // namespace engine
