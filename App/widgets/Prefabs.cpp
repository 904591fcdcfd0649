/*
 * Finds the parts of prefab instances by name, so that screens can wire labels and buttons without
 * checking for null. A part that is missing becomes a hidden node, on which the template partOf
 * then makes the wanted component. Setting a text or a click action therefore still works, but has
 * no visible effect.
 */
#include "App/widgets/Prefabs.h"

#include "mod/FEPlayer/FEPlayer.h"
#include "mod/FEPlayer/assets/FEPlayerAssetPrefab.h"
#include "mod/ftarvo/FButtonPerformer.h"
#include "mod/ftarvo/font/FLabel.h"

engine::Node* createPrefab(const std::string& name) {
    auto* prefab = FEPlayer::shared.getAssetByName<FEPlayerAssetPrefab>(name, true);
    return prefab ? prefab->create() : nullptr;
}

engine::Node* createPrefabOrEmpty(const std::string& name) {
    engine::Node* instance = createPrefab(name);
    return instance ? instance : engine::Node::create();
}

engine::Node& partOf(engine::Node& instance, const std::string& name) {
    if (engine::Node* part = instance.prefabChildByName(name)) return *part;
    FAssert::report(name.c_str());
    // The instance keeps it, unseen, for callers that remember their parts.
    engine::Node* standIn = engine::Node::create();
    standIn->setVisible(false);
    instance.addChild(standIn);
    return *standIn;
}

void setLabelText(engine::Node& instance, const std::string& label, const std::string& text) {
    partOf<FLabel>(instance, label).setText(text);
}

void setOnClick(engine::Node& instance, const std::string& button, std::function<void()> action) {
    // This assigns and does not add: a second call for the same button replaces its action. The
    // wrapper drops the button argument.
    partOf<FButtonPerformer>(instance, button).onClick = [action = std::move(action)](FButtonPerformer*) { action(); };
}
