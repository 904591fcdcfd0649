#pragma once

#include <map>
#include <string>

#include "mod/FEPlayer/assets/FEPlayerAsset.h"
#include "mod/core/FAssert.h"
#include "mod/core/FObjectsHeap.h"

class IFEPlayerPropertiesManager;

/// The scene player: the catalogue of the application's textures, models, prefabs and shaders, and the registry of the
/// classes that prefabs may name. Assets stay for the life of the process and load on first use. Main thread only.
class FEPlayer {
public:
    /// Never destroyed, so that assets outlive whatever holds them.
    static FEPlayer& shared;

    /// An asset's data is the file baseFolder + GUID.
    std::string baseFolder;

    /// Null when the catalogue has no such GUID.
    FEPlayerAsset* getAssetByGUID(const std::string& guid, bool load);

    /// Null also, after an assertion, for an asset that is no T.
    template <class T>
    T* getAssetByGUID(const std::string& guid, bool load) {
        FEPlayerAsset* asset = getAssetByGUID(guid, false);
        T* typed = _need<T>(asset, load);
        if (asset && !typed) FAssert::report("asset");
        return typed;
    }

    /// Null for an asset that is no T and for an unknown name, which is an assertion when `load` is asked.
    template <class T>
    T* getAssetByName(const std::string& name, bool load) {
        return _need<T>(_findByName(name, load), load);
    }

    /// Every asset loads again on its next use.
    void unloadAllAssets();

    /// Reads the whole file "bins/" + name of the application's assets.
    static bool getBinAssetData(const std::string& name, FHeap<unsigned char, FReferencerNone>& out);

    /// Not owned. A second manager for a class GUID is refused with an assertion.
    void registerPropertiesManager(IFEPlayerPropertiesManager* manager);
    IFEPlayerPropertiesManager* getPropertiesManagerFor(const std::string& classGUID) const;
    const std::map<std::string, IFEPlayerPropertiesManager*>& propertiesManagers() const { return _managers; }

private:
    friend class FEPlayerAsset;
    friend class FEPlayerAsset::FactoryManager;

    template <class T>
    static T* _need(FEPlayerAsset* asset, bool load) {
        T* typed = dynamic_cast<T*>(asset);
        if (typed && load) typed->playerAssetNeed();
        return typed;
    }

    FEPlayerAsset* _findByName(const std::string& name, bool isRequired) const;
    void _addAsset(FEPlayerAsset* asset);
    void _forgetAsset(const FEPlayerAsset* asset);

    FObjectsHeap<FEPlayerAsset> _assets;
    std::map<std::string, FEPlayerAsset*> _assetsByGUID;
    std::map<std::string, FEPlayerAsset*> _assetsByName;
    std::map<std::string, IFEPlayerPropertiesManager*> _managers;
};
