#pragma once

#include <json/value.h>

#include <map>
#include <string>

#include "mod/core/FHeap.h"

/// An entry of the scene player's catalogue. Its data comes and goes; the entry stays. Main thread only.
class FEPlayerAsset : public FObjectRef {
public:
    class IFactory;
    class FactoryManager;

    FEPlayerAsset(std::string guid, std::string name) : guid(std::move(guid)), name(std::move(name)) {}
    ~FEPlayerAsset() override;

    /// The catalogue entry's "meta".
    Json::Value meta;
    const std::string guid;
    const std::string name;

    bool isLoaded() const { return _isLoaded; }

    /// Called once, when `meta` is set.
    virtual void playerAssetInitialize() {}
    virtual bool playerAssetLoad() = 0;
    /// Drops the data, so that the next use loads it again.
    virtual void playerAssetUnload() = 0;
    /// Loads unless that was tried before: a failed load is not repeated until the asset has been unloaded.
    virtual void playerAssetNeed();

protected:
    /// The asset's file; empty when it cannot be read.
    FHeap<unsigned char> readData() const;

    bool _isLoaded = false;
};

/// Makes the assets of one kind.
class FEPlayerAsset::IFactory {
public:
    virtual ~IFactory() = default;
    virtual FEPlayerAsset* createAsset(const std::string& guid, const std::string& name) = 0;
};

/// Turns catalogue entries into assets of FEPlayer::shared.
class FEPlayerAsset::FactoryManager {
public:
    /// Knows "texture", "atlas", "model", "prefab" and "shader" from the start.
    static FactoryManager shared;

    /// Not owned. A second factory for a classtype is ignored.
    void registerFactory(const std::string& classtype, IFactory* factory);

    /// Null for an unknown classtype. An earlier asset of the same GUID or name keeps that place in the catalogue.
    FEPlayerAsset* createAsset(const std::string& guid, const std::string& name, const std::string& classtype,
                               const Json::Value& meta);

private:
    std::map<std::string, IFactory*> _factories;
};

/// The factory of the asset class T, which registers itself.
template <class T>
class FEPlayerAssetFactory : public FEPlayerAsset::IFactory {
public:
    static FEPlayerAssetFactory shared;

    explicit FEPlayerAssetFactory(const char* classtype) {
        FEPlayerAsset::FactoryManager::shared.registerFactory(classtype, this);
    }

    FEPlayerAsset* createAsset(const std::string& guid, const std::string& name) override { return new T(guid, name); }
};
