/*
 * Creates assets by their classtype and controls when their data is loaded. The factories below
 * enter themselves in the manager's map during static construction; `createAsset()` then looks one
 * up, prepares the asset and adds it to the player, which is told again when the asset is
 * destroyed.
 */
#include "mod/FEPlayer/assets/FEPlayerAsset.h"

#include "mod/FEPlayer/FEPlayer.h"
#include "mod/FEPlayer/assets/FEPlayerAssetAtlas.h"
#include "mod/FEPlayer/assets/FEPlayerAssetModel.h"
#include "mod/FEPlayer/assets/FEPlayerAssetPrefab.h"
#include "mod/FEPlayer/assets/FEPlayerAssetShader.h"
#include "mod/FEPlayer/assets/FEPlayerAssetTexture.h"
#include "mod/engine/AssetFiles.h"

// All in one file, because only there is the manager sure to be constructed before its factories.
FEPlayerAsset::FactoryManager FEPlayerAsset::FactoryManager::shared;
// Constructing a factory writes to the manager's map, so these definitions have to stay below the
// manager: statics of one source file are constructed in the order of their definitions.
template <>
FEPlayerAssetTexture::Factory FEPlayerAssetTexture::Factory::shared("texture");
template <>
FEPlayerAssetAtlas::Factory FEPlayerAssetAtlas::Factory::shared("atlas");
template <>
FEPlayerAssetModel::Factory FEPlayerAssetModel::Factory::shared("model");
template <>
FEPlayerAssetPrefab::Factory FEPlayerAssetPrefab::Factory::shared("prefab");
template <>
FEPlayerAssetShader::Factory FEPlayerAssetShader::Factory::shared("shader");

FEPlayerAsset::~FEPlayerAsset() {
    FEPlayer::shared._forgetAsset(this);
}

void FEPlayerAsset::playerAssetNeed() {
    if (_isLoaded) return;
    playerAssetLoad();
    // Set whatever `playerAssetLoad()` answered, so the flag means "tried", not "succeeded".
    _isLoaded = true;
}

FHeap<unsigned char> FEPlayerAsset::readData() const {
    FHeap<unsigned char> data;
    // Nothing is put between folder and GUID.
    if (!engine::readAssetFile(FEPlayer::shared.baseFolder + guid, data)) data.clear(true);
    return data;
}

void FEPlayerAsset::FactoryManager::registerFactory(const std::string& classtype, IFactory* factory) {
    _factories.emplace(classtype, factory);
}

FEPlayerAsset* FEPlayerAsset::FactoryManager::createAsset(const std::string& guid, const std::string& name,
                                                          const std::string& classtype, const Json::Value& meta) {
    const auto factory = _factories.find(classtype);
    if (factory == _factories.end()) return nullptr;

    const FObjectWrapper<FEPlayerAsset> asset = factory->second->createAsset(guid, name);
    // `meta` comes first because initialization reads it. An atlas, for example, creates its
    // textures there, so they enter the catalogue before the atlas does.
    asset->meta = meta;
    asset->playerAssetInitialize();
    FEPlayer::shared._addAsset(asset);
    return asset;
}
