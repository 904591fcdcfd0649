/*
 * Parses a prefab's JSON and walks it once from the root, checking and editing the entries in
 * place. For each node the shape is checked first, then the id is assigned, then instances of
 * other prefabs are set apart, and last the properties are checked against the node's classes.
 * References to nodes are gathered on the way and resolved after the walk. Ids and references stay
 * in the object, so each prefab needs a compiler of its own and one call of compile().
 */
#include "tools/assets/PrefabCompiler.h"

#include <algorithm>
#include <map>
#include <optional>

#include "mod/FEPlayer/FEClassIds.h"
#include "mod/FEPlayer/FJson.h"
#include "tools/PackError.h"
#include "tools/PackFiles.h"

namespace {

using Kind = AssetSource::Kind;

const std::map<std::string, Json::ValueType> kEntryKeys = {
    {"classguid", Json::stringValue}, {"nodeguid", Json::stringValue},   {"name", Json::stringValue},
    {"components", Json::arrayValue}, {"properties", Json::objectValue}, {"children", Json::arrayValue},
};

// The property's name alone decides which kind of source its value must name.
const std::map<std::string, Kind> kAssetKeys = {
    {"SpriteFrame", Kind::Texture},
    {"Texture", Kind::Texture},
    {"texture", Kind::Texture},
    {"spriteFramePressed", Kind::Texture},
    {"spriteFrameDefault", Kind::Texture},
    {"shader", Kind::Shader},
    {"Model", Kind::Model},
    {"LaunchAnimation", Kind::Model},
};

const std::set<std::string> kNodeKeys = {"node", "spriteOn", "spriteOff", "spriteHandler"};

std::string inQuotes(const std::string& text) {
    return '"' + text + '"';
}

// Matches "fillColor" and "colorStart", but not "recolor".
bool isColorKey(const std::string& name) {
    return name.find("Color") != std::string::npos || name.starts_with("color");
}

/// "#rrggbb" or "#rrggbbaa" with red in the lowest byte.
std::optional<uint32_t> packedColor(std::string text) {
    if (text.size() == 7) text += "ff";
    if (text.size() != 9 || text[0] != '#' || text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos) {
        return std::nullopt;
    }
    // The digits are read with red on top, and the swap moves it to the bottom: "#ff8000" gives
    // 0xff8000ff, then 0xff0080ff. Eight checked hex digits fit 32 bits, so stoul cannot throw
    // here.
    return __builtin_bswap32(static_cast<uint32_t>(std::stoul(text.substr(1), nullptr, 16)));
}

// Null for an unknown id, which is also what ends the climb through the base classes in
// _classesOf.
const FEClassId* findClass(std::string_view id) {
    const auto found = std::ranges::find(kClassIds, id, &FEClassId::id);
    return found != kClassIds.end() ? &*found : nullptr;
}

}  // namespace

Json::Value PrefabCompiler::compile() {
    Json::Value root;
    std::string problem;
    if (!FJson::parse(readFile(_prefab.path), root, &problem)) throw PackError(_prefab.path, problem);
    _compileNode(root, true);
    // Only now are all ids known, so a reference may point forwards as well as back.
    for (const NodeReference& reference : _nodeReferences) {
        if (!_nodeGUIDs.contains(reference.nodeGUID)) _fail(reference.key, "no node " + inQuotes(reference.nodeGUID));
    }
    return root;
}

void PrefabCompiler::_compileNode(Json::Value& entry, bool isRoot) {
    // This comes before all else because the later steps rely on the types it checks. Messages use
    // the name here, as the id is not assigned yet.
    _checkShape(entry, "node " + inQuotes(FJson::get<std::string>(entry, "name")));
    const std::string place = "node " + inQuotes(_assignGUID(entry));
    if (_isNestedInstance(entry, place)) return;

    const std::set<std::string> classes = _classesOf(entry, isRoot, place);
    for (const std::string& classId : FJson::member(entry, "properties").getMemberNames()) {
        const std::string key = place + ", " + inQuotes(classId);
        Json::Value& set = entry["properties"][classId];
        // A property set may belong to the node's class, to one of its components or to a base of
        // either.
        if (!classes.contains(classId)) _fail(key, "the node is not of this class and has no such component");
        if (!set.isObject()) _fail(key, "a property set is an object");
        for (const std::string& name : set.getMemberNames()) {
            _compileProperty(name, set[name], key + ", " + inQuotes(name));
        }
    }
    // Without this check, entry["children"] would add a null member to every leaf.
    if (!entry.isMember("children")) return;
    for (Json::Value& child : entry["children"]) _compileNode(child, false);
}

void PrefabCompiler::_checkShape(const Json::Value& entry, const std::string& place) const {
    if (!entry.isObject()) _fail(place, "a node is an object");
    for (const std::string& name : entry.getMemberNames()) {
        const auto known = kEntryKeys.find(name);
        if (known == kEntryKeys.end()) _fail(place + ", " + inQuotes(name), "unknown key");
        // The types must match exactly, so null does not pass for an empty list or object.
        if (entry[name].type() != known->second) _fail(place + ", " + inQuotes(name), "the value is of the wrong type");
    }
}

// Falls back from the written id to the name, then to the number of ids so far: a third node with
// neither becomes "#2". Two nodes that share a name therefore need a "nodeguid" on at least one of
// them, or the second fails as a duplicate.
std::string PrefabCompiler::_assignGUID(Json::Value& entry) {
    std::string guid = FJson::get<std::string>(entry, "nodeguid");
    if (guid.empty()) guid = FJson::get<std::string>(entry, "name");
    if (guid.empty()) guid = "#" + std::to_string(_nodeGUIDs.size());
    if (!_nodeGUIDs.insert(guid).second) _fail("node " + inQuotes(guid) + ", \"nodeguid\"", "duplicate node id");
    entry["nodeguid"] = guid;
    return guid;
}

// A class id that is no prefab's is left for _classesOf to accept or refuse. Empty lists and
// objects are tolerated on an instance, since they ask for nothing.
bool PrefabCompiler::_isNestedInstance(const Json::Value& entry, const std::string& place) {
    const auto source = _sources.find(FJson::get<std::string>(entry, "classguid"));
    if (source == _sources.end() || source->second.kind != Kind::Prefab) return false;
    for (const char* name : {"components", "properties", "children"}) {
        if (FJson::member(entry, name).empty()) continue;
        _fail(place + ", " + inQuotes(name), "has no effect on an instance of another prefab; wrap that in a node");
    }
    _nestedPrefabs.insert(source->first);
    return true;
}

std::set<std::string> PrefabCompiler::_classesOf(const Json::Value& entry, bool isRoot,
                                                 const std::string& place) const {
    std::set<std::string> classes;
    const auto add = [&](const std::string& id, bool isComponent, const std::string& key) {
        const FEClassId* known = findClass(id);
        if (!known) _fail(key, "unknown class id " + inQuotes(id));
        if (known->isComponent != isComponent) {
            _fail(key, inQuotes(id) + (isComponent ? " is no component" : " is no node"));
        }
        // With the bases included, a node can also carry property sets of the classes that its own
        // class derives from.
        for (; known; known = findClass(known->base)) classes.emplace(known->id);
    };

    std::string nodeClass = FJson::get<std::string>(entry, "classguid");
    // Only the root may leave out its class; a child's id goes to the lookup as it stands.
    if (nodeClass.empty() && isRoot) nodeClass = FEClassId::kPlainNode;
    add(nodeClass, false, place + ", \"classguid\"");
    for (const Json::Value& component : FJson::elements(entry, "components")) {
        const std::string key = place + ", \"components\"";
        // A component's properties do not stand here but in the node's "properties", under the
        // component's class id.
        if (!component.isObject() || component.size() != 1) _fail(key, "a component has only the key \"classguid\"");
        add(FJson::get<std::string>(component, "classguid"), true, key);
    }
    return classes;
}

// The first rule that matches the name decides: asset, node, then colour. Values that are not
// strings, and empty strings, stay as they are, so a colour written as a number is passed through.
void PrefabCompiler::_compileProperty(const std::string& name, Json::Value& value, const std::string& key) {
    if (!value.isString() || value.asString().empty()) return;
    const std::string text = value.asString();
    if (const auto wanted = kAssetKeys.find(name); wanted != kAssetKeys.end()) {
        const auto source = _sources.find(text);
        if (source == _sources.end() || source->second.kind != wanted->second) {
            _fail(key, "missing " + classType(wanted->second) + " " + inQuotes(text));
        }
    } else if (kNodeKeys.contains(name)) {
        // The key is kept so that compile() can still name the place if the node turns out to be
        // missing.
        _nodeReferences.push_back({key, text});
    } else if (isColorKey(name)) {
        const std::optional<uint32_t> color = packedColor(text);
        if (!color) _fail(key, "a colour is \"#rrggbb\" or \"#rrggbbaa\", not " + inQuotes(text));
        value = *color;
    }
}

void PrefabCompiler::_fail(const std::string& key, const std::string& problem) const {
    throw PackError(_prefab.path, key + ": " + problem);
}
