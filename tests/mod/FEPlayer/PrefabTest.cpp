/*
 * Builds prefabs from JSON text and checks how their components are initialised, how their nodes
 * are found by name and GUID, and what is left out when a part cannot be made. A Probe component
 * appends each hook it receives to one global log, which the tests compare with the expected
 * order. Its properties manager has to be registered before a prefab names the class, which the
 * fixture's constructor sees to. The log is only ever appended to here, so an expected list counts
 * on starting from an empty one.
 */
#include "mod/FEPlayer/FEPropertiesManager.h"
#include "mod/core/FUtils.h"
#include "tests/mod/FEPlayer/PlayerTesting.h"

using namespace testing;

namespace {

std::vector<std::string> gCalls;

/// Notes its hooks, and what it could see of its node at the time.
class Probe : public FComponent {
public:
    struct FEPropertiesManagerObject : FEPropertiesManager<Probe> {
        using FEPropertiesManager::FEPropertiesManager;
        // Only declared here, because the struct is still incomplete inside its own body; the
        // definition follows Probe.
        static FEPropertiesManagerObject shared;
        // An absent "peer" clears the old one when `useDefaults` is true and keeps it when false,
        // since the fallback passed on is then the present value.
        void loadJson(Probe& probe, const Json::Value& json, bool useDefaults) override {
            probe.note("load");
            probe.peer = feDeserializeNode<engine::Node>(probe.node, useDefaults ? nullptr : probe.peer, json["peer"]);
        }
    };

    // Goes to the first Probe that is pre-initialised after it is set, and to no other.
    static inline std::function<void(engine::Node&)> onPreInitialize;
    engine::Node* peer = nullptr;

    void componentPreInitialize() override {
        note("pre");
        // Emptied before the call, since the hook may bring further Probes into the tree whose own
        // pre-initialisation would otherwise run it again.
        if (const auto hook = std::exchange(onPreInitialize, nullptr)) hook(*node);
    }
    void componentPostInitialize() override { note("post"); }
    void propertiesManagers(Managers& managers) override { managers.add(&FEPropertiesManagerObject::shared); }
    // An entry is the hook, the node's name and a "-" if the node is hidden at that moment, as in
    // "load root-".
    void note(const std::string& call) {
        gCalls.push_back(call + " " + node->nodeName + (node->isVisible() ? "" : "-"));
    }
};

Probe::FEPropertiesManagerObject Probe::FEPropertiesManagerObject::shared("Probe");

/// Writes out NODE, the class of a plain node, and PROBE, the list with that one component.
std::string expand(const std::string& text) {
    // This is plain text replacement, so neither capitalised word may occur elsewhere in a
    // prefab's text. "Probe" and "classNode" stay as they are because of their case.
    const std::string nodes = FUtils::str_replace(text, "NODE", R"("classguid": "vexi7-0000-classNode")");
    return FUtils::str_replace(nodes, "PROBE", R"("components": [{"classguid": "Probe"}])");
}

class Prefab : public PlayerTest {
protected:
    Prefab() { player.registerPropertiesManager(&Probe::FEPropertiesManagerObject::shared); }
};

}  // namespace

// Each node gets pre, load and post before its children get any. The missing "-" in "pre root"
// shows that the node's own properties are applied after that hook but before the Probe's are
// loaded. The root's peer is its grandchild "b", so the whole tree has to exist before the first
// load.
TEST_F(Prefab, InitialisesParentsFirstWithEveryNodeInPlace) {
    engine::Node* root = show(expand(R"({"name": "root", "nodeguid": "r", PROBE,
        "properties": {"vexi7-0000-classNode": {"Visible": false}, "Probe": {"peer": "b"}},
        "children": [{NODE, "name": "a", "nodeguid": "a", PROBE,
                      "children": [{NODE, "name": "b", "nodeguid": "b", PROBE}]}]})"));
    EXPECT_THAT(gCalls, ElementsAre("pre root", "load root-", "post root-", "pre a", "load a", "post a", "pre b",
                                    "load b", "post b"));

    Probe* probe = root->fGetComponent<Probe>();
    ASSERT_NE(probe->peer, nullptr);
    EXPECT_EQ(probe->peer->nodeName, "b");
    Probe::FEPropertiesManagerObject::shared.propertiesLoad(probe, json("{}"), false);
    EXPECT_EQ(probe->peer, root->prefabChildByName("b"));
    Probe::FEPropertiesManagerObject::shared.propertiesLoad(probe, json("{}"), true);
    EXPECT_EQ(probe->peer, nullptr);
}

// The root's hook adds a bare Probe and a whole prefab instance while the tree is being
// initialised. Both are finished before the root's own load, and are not visited again when the
// root's children have their turn. "bare" has no load entry, because its Probe came from code and
// not from JSON.
TEST_F(Prefab, WhatAHookAddsIsInitialisedOnce) {
    FEPlayerAssetPrefab* extra = addPrefab("Extra", expand(R"({"name": "extra", PROBE})"));
    Probe::onPreInitialize = [&](engine::Node& node) {
        node.prefabChildByName("bare")->fRequireComponent<Probe>();
        node.addChild(extra->create());
    };
    show(expand(R"({"name": "root", PROBE, "children": [{NODE, "name": "bare", "nodeguid": "b"}]})"));
    EXPECT_THAT(gCalls, ElementsAre("pre root", "pre bare", "post bare", "pre extra", "load extra", "post extra",
                                    "load root", "post root"));
}

// The instance logs itself as "inner", with no "-", and its sprite is drawn: what the outer prefab
// says in "properties" for the slot does not hide it. The guest's Probe has logged nothing either.
// The sprite is 10 x 10 in a root at (40, 60), so (45, 65) is its middle.
TEST_F(Prefab, ANestedInstanceDrawsAndKeepsItsOwnNames) {
    addGreenTexture();
    addPrefab("Inner", expand(R"({"name": "inner", PROBE, "children": [
        {"classguid": "vexi7-0000-classSprite", "name": "title", "nodeguid": "t", "properties": {
            "vexi7-0000-classNode": {"ContentSize": {"x": 10, "y": 10}},
            "vexi7-0000-classSprite": {"SpriteFrame": "green"}}}]})"));
    engine::Node* root = show(expand(R"({"properties": {"vexi7-0000-classNode": {"Position": {"x": 40, "y": 60}}},
        "children": [
            {"classguid": "Inner", "name": "slot", "nodeguid": "s",
             "properties": {"vexi7-0000-classNode": {"Visible": false}},
             "children": [{NODE, "name": "guest", "nodeguid": "g", PROBE}]},
            {NODE, "name": "title", "nodeguid": "t"}]})"));
    EXPECT_THAT(gCalls, ElementsAre("pre inner", "load inner", "post inner"));
    EXPECT_THAT(app.nextFrame().at({45, 65}), IsColor(0, 255, 0));

    engine::Node* slot = root->prefabChildByName("slot");
    // Both prefabs have a "title" with the GUID "t". The inner one comes first in the tree, yet
    // the root finds its own and the slot finds the inner one. The guest belongs to the outer
    // prefab although it hangs below the slot, after the slot's own children.
    EXPECT_EQ(root->prefabChildByName("title"), root->children()[1]);
    EXPECT_EQ(root->prefabChildByGUID("t"), root->children()[1]);
    EXPECT_EQ(slot->prefabChildByName("title"), slot->children()[0]);
    EXPECT_EQ(root->prefabChildByGUID("g"), slot->children()[1]);
}

TEST_F(Prefab, FindsTheFirstOfANameWithinItsOwnInstance) {
    FEPlayerAssetPrefab* prefab = addPrefab("Card", expand(R"({"name": "card", "children": [
        {NODE, "nodeguid": "box", "children": [{NODE, "name": "title", "nodeguid": "first"}]},
        {NODE, "name": "title", "nodeguid": "second"}]})"));
    engine::Node* one = prefab->create();
    // The prefab must still be able to create after this, and the instance made earlier must still
    // find its names.
    player.unloadAllAssets();
    engine::Node* other = prefab->create();
    EXPECT_EQ(one->prefabChildByName("title"), one->children()[0]->children()[0]);
    EXPECT_EQ(one->prefabChildByName("card"), nullptr);

    // Once the first "title" is gone the answer is null; it does not pass to "second", which still
    // has that name. The other instance is unaffected, and its search can start from any of its
    // nodes, here from a sibling of "box".
    one->children()[0]->removeFromParent();
    EXPECT_EQ(one->prefabChildByName("title"), nullptr);
    EXPECT_EQ(one->prefabChildByGUID("first"), nullptr);
    EXPECT_EQ(other->children()[1]->prefabChildByName("title"), other->children()[0]->children()[0]);
    EXPECT_EQ(engine::Node::create()->prefabChildByName("title"), nullptr);
}

// Each text but the last check's still yields a root, without the faulty part, and exactly one
// assertion. The child of an unknown class goes with its parent and adds no second report. SELF
// makes a prefab contain itself, which has to be refused rather than followed without end.
TEST_F(Prefab, WhatCannotBeMadeIsReportedAndLeftOut) {
    const char* const prefabs[] = {
        R"({"children": [)",
        R"({"children": [{"classguid": "unknown", "children": [{NODE}]}]})",
        R"({"children": [{"name": "no class"}]})",
        R"({"children": [{"classguid": "Probe"}]})",
        R"({"components": [{NODE}]})",
        R"({"children": [{"classguid": "SELF"}]})",
    };
    for (const char* text : prefabs) {
        // The name is also the GUID and the file name, so each text needs one of its own.
        const std::string name = "broken" + std::to_string(std::hash<std::string>()(text));
        engine::Node* root = addPrefab(name, FUtils::str_replace(expand(text), "SELF", name))->create();
        ASSERT_NE(root, nullptr) << text;
        EXPECT_THAT(root->children(), IsEmpty()) << text;
        EXPECT_THAT(root->fComponents(), IsEmpty()) << text;
        EXPECT_THAT(takeAssertions(), SizeIs(1)) << text;
    }
    // With no class for the root itself there is nothing to hang the rest on, so the result is
    // null.
    EXPECT_EQ(addPrefab("rootless", R"({"classguid": "unknown"})")->create(), nullptr);
}
