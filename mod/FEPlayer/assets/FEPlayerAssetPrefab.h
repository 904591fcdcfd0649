#pragma once

#include <vector>

#include "mod/FEPlayer/FEPropertiesValueObject.h"
#include "mod/FEPlayer/assets/FEPlayerAsset.h"
#include "mod/engine/Node.h"

/// A tree of nodes with their components and properties, described in JSON (see assets/README.md).
///
/// An instance is made in two phases. First every node is created, with its components attached. Then, parents before
/// children, each node has its components pre-initialised, its own and then their properties applied, and its
/// components post-initialised. So any hook finds every node of the instance, but only those before it are ready.
class FEPlayerAssetPrefab : public FEPlayerAsset {
public:
    using Factory = FEPlayerAssetFactory<FEPlayerAssetPrefab>;
    using FEPlayerAsset::FEPlayerAsset;

    bool playerAssetLoad() override;
    void playerAssetUnload() override;

    /// A new instance, autoreleased. What cannot be made is left out after an assertion; null when that is the root.
    engine::Node* create();
    /// A new autoreleased instance of the prefab, or node of the class, with this GUID. Null after an assertion.
    static engine::Node* create(const std::string& classGUID);

    /// A node of the instance at `root`, where the description has it; null when it has been moved or removed. Of two
    /// nodes with one name, the first in the file is found. The root cannot be found by name.
    engine::Node* childByName(engine::Node* root, const std::string& name);
    engine::Node* childByGUID(engine::Node* root, const std::string& nodeGUID);

    /// Applies to an object those of `properties`, keyed by class GUID, that belong to its class and its bases.
    static void loadProperties(IFEPlayerPropertiesObject* object, FEPropertiesValueObject& properties);

private:
    /// What the first phase leaves for the second to do on one node.
    struct CreatedNode {
        FObjectWrapper<engine::Node> node;
        FEPropertiesValueObject* properties;
        std::vector<FObjectWrapper<FComponent>> components;
    };
    using CreatedNodes = std::map<const engine::Node*, CreatedNode>;
    /// The GUIDs that lead from the root to a node.
    using Path = std::vector<std::string>;

    void _indexNames(const Json::Value& entry, Path& path);
    engine::Node* _findByGUID(const Json::Value& entry, engine::Node* node, const std::string& nodeGUID) const;
    engine::Node* _createChild(FEPropertiesValueObject& entry, CreatedNodes& created) const;
    static void _loadCreatedNode(engine::Node* root, const CreatedNodes& created);
    static void _initialize(const CreatedNode& created);

    Json::Value _document;
    FEPropertiesValueObject _root{_document};
    std::map<std::string, Path> _pathsByName;
    bool _isCreatingNodes = false;
};
