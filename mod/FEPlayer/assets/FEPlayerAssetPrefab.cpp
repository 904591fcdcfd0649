/*
 * Builds node trees from a prefab's JSON and finds nodes in them again. `create()` works in two
 * passes: `_createChild()` recursively makes the nodes and components, and `_loadCreatedNode()`
 * then loads properties and runs component hooks, when the whole tree stands. A child whose class
 * is itself a prefab comes from that prefab's own `create()`. Lookups by name or GUID follow the
 * JSON description down through the live nodes.
 */
#include "mod/FEPlayer/assets/FEPlayerAssetPrefab.h"

#include <algorithm>

#include "mod/FEPlayer/FEClassIds.h"
#include "mod/FEPlayer/FEPlayerProperties.h"

namespace {

/// A new object of the registered class; null, after an assertion, when there is no such class or it is no T.
template <class T>
T* createObject(const std::string& classGUID) {
    IFEPlayerPropertiesManager* manager = FEPlayer::shared.getPropertiesManagerFor(classGUID);
    IFEPlayerPropertiesObject* object = manager ? manager->propertiesCreateObject() : nullptr;
    // A null object fails this cast as well; deleting it below does nothing.
    if (T* typed = dynamic_cast<T*>(object)) return typed;

    FAssert::report();
    // A node belongs to the autorelease pool.
    if (!dynamic_cast<engine::Node*>(object)) delete object;
    return nullptr;
}

template <class Predicate>
engine::Node* firstChild(const engine::Node* parent, Predicate matches) {
    const auto found = std::ranges::find_if(parent->children(), matches);
    return found != parent->children().end() ? *found : nullptr;
}

// The root of an instance carries its own prefab's GUID in both fields. When an outer prefab takes
// it in as a child, `_createChild()` overwrites `prefabGUID`, and the two differ.
bool isNestedInstance(const engine::Node& node) {
    return !node.prefabInstanceGUID.empty() && node.prefabInstanceGUID != node.prefabGUID;
}

bool hasPropertiesFor(FComponent& component, const FEPropertiesValueObject& properties) {
    IFEPlayerPropertiesObject::Managers managers;
    component.propertiesManagers(managers);
    return std::ranges::any_of(managers, [&](const IFEPlayerPropertiesManager* manager) {
        // Asks the JSON itself, since `getObject()` would answer with a view even for a missing
        // key.
        return !FJson::member(properties.json(), manager->classGUID).isNull();
    });
}

FEPlayerAssetPrefab* prefabOf(const engine::Node* root) {
    return root ? FEPlayer::shared.getAssetByGUID<FEPlayerAssetPrefab>(root->prefabInstanceGUID, true) : nullptr;
}

}  // namespace

bool FEPlayerAssetPrefab::playerAssetLoad() {
    if (!FJson::parse(readData().span(), _document)) FAssert::report();

    _pathsByName.clear();
    Path path;
    _indexNames(_document, path);
    // The view keeps its first answers, which would otherwise still come from the previous
    // document.
    _root.clearCached();
    return true;
}

void FEPlayerAssetPrefab::playerAssetUnload() {
    // The cached views refer to JSON inside `_document`, so they go first.
    _root.clearCached();
    _document = Json::Value();
    _pathsByName.clear();
    _isLoaded = false;
}

// `path` holds the node GUIDs from below the root down to the current child. If child "a" holds
// child "b" named "Hand", the index maps "Hand" to a, b. The root itself is not indexed.
void FEPlayerAssetPrefab::_indexNames(const Json::Value& entry, Path& path) {
    for (const Json::Value& child : FJson::elements(entry, "children")) {
        path.push_back(FJson::get<std::string>(child, "nodeguid"));
        const std::string childName = FJson::get<std::string>(child, "name");
        // With duplicate names the first in depth-first order wins, because `emplace()` does not
        // replace an entry.
        if (!childName.empty()) _pathsByName.emplace(childName, path);
        _indexNames(child, path);
        path.pop_back();
    }
}

engine::Node* FEPlayerAssetPrefab::create() {
    playerAssetNeed();
    // A prefab that holds an instance of itself would never be finished.
    if (std::exchange(_isCreatingNodes, true)) {
        FAssert::report();
        return nullptr;
    }
    CreatedNodes created;
    engine::Node* root = _createChild(_root, created);
    // Cleared before the second pass, so that a component's hook may create another instance of
    // this prefab.
    _isCreatingNodes = false;
    if (!root) {
        FAssert::report();
        return nullptr;
    }
    // Has to precede the second pass. If the root's class is itself a prefab, the field still
    // holds that prefab's GUID, and `isNestedInstance()` would stop the pass at the root.
    root->prefabInstanceGUID = guid;
    _loadCreatedNode(root, created);
    return root;
}

// One GUID field serves both kinds: the catalogue's prefabs are tried first, then the registered
// classes.
engine::Node* FEPlayerAssetPrefab::create(const std::string& classGUID) {
    auto* prefab = FEPlayer::shared.getAssetByGUID<FEPlayerAssetPrefab>(classGUID, true);
    return prefab ? prefab->create() : createObject<engine::Node>(classGUID);
}

engine::Node* FEPlayerAssetPrefab::_createChild(FEPropertiesValueObject& entry, CreatedNodes& created) const {
    const std::string& classGUID = entry.getString("classguid");
    // Only the root falls back to a plain node when it names no class; a child's class GUID is
    // used as it stands.
    engine::Node* node = create(classGUID.empty() && &entry == &_root ? std::string(FEClassId::kPlainNode) : classGUID);
    if (!node) return nullptr;
    node->prefabGUID = guid;
    node->nodeGUID = entry.getString("nodeguid");
    node->nodeName = entry.getString("name");

    CreatedNode& record = created[node] = {node, entry.getObject("properties"), {}};
    for (FEPropertiesValueObject* listed : *entry.getArray("components")) {
        if (FComponent* component = createObject<FComponent>(listed->getString("classguid"))) {
            // The record holds a reference, so the component stays alive for `isListed()` even if
            // a hook removes it from the node. It also tells listed components from those that
            // hooks attach.
            record.components.emplace_back(component);
            node->fSetComponent(component);
        }
    }
    for (FEPropertiesValueObject* childEntry : *entry.getArray("children")) {
        // A child that cannot be created is left out, and its siblings are still built.
        if (engine::Node* child = _createChild(*childEntry, created)) node->addChild(child);
    }
    return node;
}

void FEPlayerAssetPrefab::_loadCreatedNode(engine::Node* root, const CreatedNodes& created) {
    root->enumerateChildren([&](engine::Node* node) {
        if (isNestedInstance(*node)) return false;
        // Any other node was added by a hook, which has seen to its components itself.
        if (const auto record = created.find(node); record != created.end()) _initialize(record->second);
        return true;
    });
}

// Runs in rounds over the node's components: first every pre-hook, then the properties of the node
// and after them those of the components, then every post-hook. A post-hook can therefore rely on
// the settings of all listed components of its node.
void FEPlayerAssetPrefab::_initialize(const CreatedNode& created) {
    engine::Node* node = created.node;
    // Hooks attach and remove components. One that the description does not list was initialised by whoever attached
    // it: it gets no second pair of hooks, and its settings are not put back to the defaults.
    const auto isListed = [&](const FComponent* component) {
        return std::ranges::count(created.components, component, &FObjectWrapper<FComponent>::get) > 0;
    };
    const auto forEachComponent = [node](const auto& visit) {
        for (FComponent* component : node->fComponents()) {
            // Passes over a component that a hook has detached in the meantime.
            if (component->node == node) visit(component);
        }
    };

    forEachComponent([&](FComponent* component) {
        if (isListed(component)) component->componentPreInitialize();
    });
    loadProperties(node, *created.properties);
    forEachComponent([&](FComponent* component) {
        // A listed component is loaded even if the JSON has nothing for it; its managers then get
        // a view that gives only defaults.
        if (!isListed(component) && !hasPropertiesFor(*component, *created.properties)) return;
        loadProperties(component, *created.properties);
    });
    forEachComponent([&](FComponent* component) {
        if (isListed(component)) component->componentPostInitialize();
    });
}

void FEPlayerAssetPrefab::loadProperties(IFEPlayerPropertiesObject* object, FEPropertiesValueObject& properties) {
    IFEPlayerPropertiesObject::Managers managers;
    object->propertiesManagers(managers);
    for (IFEPlayerPropertiesManager* manager : managers) {
        // Each manager sees only the settings stored under its own class GUID, so several can
        // serve one object without their keys clashing.
        manager->propertiesLoad(object, *properties.getObject(manager->classGUID));
    }
}

engine::Node* FEPlayerAssetPrefab::childByName(engine::Node* root, const std::string& name) {
    // The prefab may have been unloaded while its instances live on; this rebuilds the index.
    playerAssetNeed();
    const auto path = _pathsByName.find(name);
    if (path == _pathsByName.end()) return nullptr;

    engine::Node* node = root;
    for (const std::string& step : path->second) {
        // Once a step finds no live node, the remaining steps are skipped and the answer is null.
        if (node) node = firstChild(node, [&](const engine::Node* child) { return child->nodeGUID == step; });
    }
    return node;
}

engine::Node* FEPlayerAssetPrefab::childByGUID(engine::Node* root, const std::string& nodeGUID) {
    playerAssetNeed();
    return root ? _findByGUID(_document, root, nodeGUID) : nullptr;
}

// Descends the description and the live tree in step. An entry without a live node is skipped
// together with everything below it.
engine::Node* FEPlayerAssetPrefab::_findByGUID(const Json::Value& entry, engine::Node* node,
                                               const std::string& nodeGUID) const {
    if (FJson::get<std::string>(entry, "nodeguid") == nodeGUID) return node;
    for (const Json::Value& childEntry : FJson::elements(entry, "children")) {
        const std::string childGUID = FJson::get<std::string>(childEntry, "nodeguid");
        engine::Node* child = firstChild(node, [&](const engine::Node* candidate) {
            // The prefab's GUID is compared too, because a nested instance can also hold children
            // from its own prefab, whose node GUIDs belong to another description.
            return candidate->prefabGUID == guid && candidate->nodeGUID == childGUID;
        });
        if (engine::Node* found = child ? _findByGUID(childEntry, child, nodeGUID) : nullptr) return found;
    }
    return nullptr;
}

engine::Node* engine::Node::prefabChildByName(const std::string& name) {
    Node* root = prefabNode();
    // A null root gives a null prefab, so the lookup ends here with null.
    FEPlayerAssetPrefab* prefab = prefabOf(root);
    return prefab ? prefab->childByName(root, name) : nullptr;
}

engine::Node* engine::Node::prefabChildByGUID(const std::string& guid) {
    Node* root = prefabNode();
    FEPlayerAssetPrefab* prefab = prefabOf(root);
    return prefab ? prefab->childByGUID(root, guid) : nullptr;
}
