/*
 * Keeps the asset catalogue and the registry of properties managers as maps from strings to
 * pointers. Lookups give null for an unknown key, and an asset is loaded only when the caller asks
 * for it.
 */
#include "mod/FEPlayer/FEPlayer.h"

#include "mod/FEPlayer/FEPlayerProperties.h"
#include "mod/engine/AssetFiles.h"

namespace {

template <class T>
T* valueOrNull(const std::map<std::string, T*>& map, const std::string& key) {
    const auto found = map.find(key);
    return found != map.end() ? found->second : nullptr;
}

}  // namespace

FEPlayer& FEPlayer::shared = *new FEPlayer();

FEPlayerAsset* FEPlayer::getAssetByGUID(const std::string& guid, bool load) {
    return _need<FEPlayerAsset>(valueOrNull(_assetsByGUID, guid), load);
}

// Assets stay in the catalogue, so pointers to them remain valid.
void FEPlayer::unloadAllAssets() {
    for (const auto& [guid, asset] : _assetsByGUID) asset->playerAssetUnload();
}

bool FEPlayer::getBinAssetData(const std::string& name, FHeap<unsigned char, FReferencerNone>& out) {
    return engine::readAssetFile("bins/" + name, out);
}

void FEPlayer::registerPropertiesManager(IFEPlayerPropertiesManager* manager) {
    if (!_managers.emplace(manager->classGUID, manager).second) FAssert::report("ins.second");
}

IFEPlayerPropertiesManager* FEPlayer::getPropertiesManagerFor(const std::string& classGUID) const {
    return valueOrNull(_managers, classGUID);
}

FEPlayerAsset* FEPlayer::_findByName(const std::string& name, bool isRequired) const {
    FEPlayerAsset* asset = valueOrNull(_assetsByName, name);
    if (!asset && isRequired) FAssert::report("!load");
    return asset;
}

// emplace keeps the first entry, so a later asset with the same GUID or name is held but not found
// by it.
void FEPlayer::_addAsset(FEPlayerAsset* asset) {
    _assets.add(asset);
    _assetsByGUID.emplace(asset->guid, asset);
    _assetsByName.emplace(asset->name, asset);
}

// An entry may belong to another asset with the same key. If A and B share a name, the map holds
// A, and forgetting B must not erase it.
void FEPlayer::_forgetAsset(const FEPlayerAsset* asset) {
    if (valueOrNull(_assetsByGUID, asset->guid) == asset) _assetsByGUID.erase(asset->guid);
    if (valueOrNull(_assetsByName, asset->name) == asset) _assetsByName.erase(asset->name);
}
