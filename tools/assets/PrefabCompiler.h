#pragma once

#include <json/value.h>

#include <set>
#include <string>
#include <vector>

#include "tools/assets/AssetSources.h"

/// Checks one hand-written prefab and turns it into what the scene player reads: "#rrggbb[aa]" becomes a packed colour
/// and every node gets a "nodeguid". The first mistake throws a PackError that names the file, the node and the key.
class PrefabCompiler {
public:
    /// Both must outlive the compiler.
    PrefabCompiler(const AssetSource& prefab, const AssetSources& sources) : _prefab(prefab), _sources(sources) {}

    Json::Value compile();

    /// The prefabs that this one holds instances of; known after compile().
    const std::set<std::string>& nestedPrefabs() const { return _nestedPrefabs; }

private:
    /// A property that names a node, which may stand further down in the file.
    struct NodeReference {
        std::string key;
        std::string nodeGUID;
    };

    void _compileNode(Json::Value& entry, bool isRoot);
    void _checkShape(const Json::Value& entry, const std::string& place) const;
    std::string _assignGUID(Json::Value& entry);
    bool _isNestedInstance(const Json::Value& entry, const std::string& place);
    std::set<std::string> _classesOf(const Json::Value& entry, bool isRoot, const std::string& place) const;
    void _compileProperty(const std::string& name, Json::Value& value, const std::string& key);
    [[noreturn]] void _fail(const std::string& key, const std::string& problem) const;

    const AssetSource& _prefab;
    const AssetSources& _sources;
    std::set<std::string> _nodeGUIDs;
    std::vector<NodeReference> _nodeReferences;
    std::set<std::string> _nestedPrefabs;
};
