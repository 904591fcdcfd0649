/*
 * Turns GUIDs from property sets into texture frames and prefab nodes, for the readers declared in
 * the header. In both cases the JSON value wins over the fallback, and an empty GUID means that
 * nothing is wanted and gives null without an assertion.
 */
#include "mod/FEPlayer/FEPlayerProperties.h"

#include "mod/FEPlayer/assets/FEPlayerAssetTexture.h"

engine::SpriteFrame* IFEPlayerPropertiesManager::feDeserializeTexture(const std::string& fallbackGUID,
                                                                      const Json::Value& json) {
    const std::string guid = feDeserializeV(fallbackGUID, json);
    if (guid.empty()) return nullptr;
    if (auto* texture = FEPlayer::shared.getAssetByGUID<FEPlayerAssetTexture>(guid, true)) {
        return texture->getSpriteFrame();
    }
    FAssert::report();
    return nullptr;
}

// Falls back on the GUID that the frame remembers, not on the frame itself, so keeping a value
// still makes a new frame.
engine::SpriteFrame* IFEPlayerPropertiesManager::feDeserializeTexture(const engine::SpriteFrame* fallback,
                                                                      const Json::Value& json) {
    return feDeserializeTexture(fallback ? fallback->feAssetGUID : std::string(), json);
}

engine::Node* IFEPlayerPropertiesManager::_feDeserializeNode(engine::Node* node, const std::string& fallbackGUID,
                                                             const Json::Value& json) {
    const std::string guid = feDeserializeV(fallbackGUID, json);
    return node && !guid.empty() ? node->prefabChildByGUID(guid) : nullptr;
}

// Compares addresses and never reads through `other`. The caller takes the fallback's nodeGUID
// only after this has returned true, which proves that the node is still in the prefab instance.
bool IFEPlayerPropertiesManager::_isNodeChildInPrefab(engine::Node* node, const engine::Node* other) {
    engine::Node* root = node && other ? node->prefabNode() : nullptr;
    if (!root) return false;
    // A walk rather than a climb from `other`, which may be a node that is long gone.
    bool isMet = false;
    root->enumerateChildren([&](engine::Node* visited) {
        // Once set, the flag stays true even if more nodes are visited.
        isMet = isMet || visited == other;
        return !isMet;
    });
    return isMet;
}

template <>
FEEnumStrings<engine::BlendFactor>::FEEnumStrings() {
    using enum engine::BlendFactor;
    reg(Zero, "ZERO");
    reg(One, "ONE");
    reg(SrcColor, "SRC_COLOR");
    reg(OneMinusSrcColor, "ONE_MINUS_SRC_COLOR");
    reg(SrcAlpha, "SRC_ALPHA");
    reg(OneMinusSrcAlpha, "ONE_MINUS_SRC_ALPHA");
    reg(DstColor, "DST_COLOR");
    reg(OneMinusDstColor, "ONE_MINUS_DST_COLOR");
    reg(DstAlpha, "DST_ALPHA");
    reg(OneMinusDstAlpha, "ONE_MINUS_DST_ALPHA");
    reg(ConstantAlpha, "CONSTANT_ALPHA");
    reg(SrcAlphaSaturate, "SRC_ALPHA_SATURATE");
    reg(OneMinusConstantAlpha, "ONE_MINUS_CONSTANT_ALPHA");
    reg(BlendColor, "BLEND_CLOLOR");
}
