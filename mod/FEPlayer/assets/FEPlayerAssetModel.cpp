/*
 * Gives each model a path built from its GUID and serves the engine's reads of such paths from the
 * catalogue. `createAnimation()` passes that path to the engine, and `readModelFile()` turns it
 * back into an asset, leaving other paths to the ordinary asset files.
 */
#include "mod/FEPlayer/assets/FEPlayerAssetModel.h"

#include "mod/FEPlayer/FEPlayer.h"
#include "mod/engine/Animate3D.h"
#include "mod/engine/AssetFiles.h"
#include "mod/engine/ModelLoader.h"

namespace {

constexpr std::string_view kPathPrefix = "/FEPlayerModel/";

}  // namespace

std::string FEPlayerAssetModel::filepathFromGuid(const std::string& guid) {
    return std::string(kPathPrefix) + guid + "/model.v7m";
}

// "/FEPlayerModel/ab/model.v7m" gives "ab"; what follows the slash after the GUID is not checked.
// `guid` is untouched on failure.
bool FEPlayerAssetModel::guidModelFromPath(const std::string& path, std::string& guid) {
    if (!path.starts_with(kPathPrefix)) return false;
    const size_t end = path.find('/', kPathPrefix.size());
    if (end == std::string::npos) {
        FAssert::report();
        return false;
    }
    guid = path.substr(kPathPrefix.size(), end - kPathPrefix.size());
    return true;
}

engine::IntervalAction* FEPlayerAssetModel::createAnimation() {
    playerAssetNeed();
    return engine::Animate3D::create(filepathFromGuid(guid));
}

bool engine::readModelFile(const std::string& path, FHeap<uint8_t>& bytes) {
    std::string guid;
    if (!FEPlayerAssetModel::guidModelFromPath(path, guid)) return readAssetFile(path, bytes);
    const auto* model = FEPlayer::shared.getAssetByGUID<FEPlayerAssetModel>(guid, true);
    if (model) bytes = model->getModelData();
    // Empty data counts as a failed read.
    return model && !bytes.isEmpty();
}
