/*
 * Builds the scene that layout tests run in and reads results back from it. The constructor
 * registers the components and the font before it creates root, then constrain() adds nodes from
 * expressions by side and instantiate() adds them from the JSON of a prefab. frameOf() turns a
 * node into a rectangle, which PrintTo() makes readable in failure messages.
 */
#include "tests/mod/ftarvo/layout/LayoutTesting.h"

#include <ostream>

#include "mod/engine/Scene.h"
#include "mod/ftarvo/font/FFontCache.h"
#include "mod/ftarvocore/FTarvo.h"

// Belongs to the namespace of Rect because googletest finds it by argument-dependent lookup.
void engine::PrintTo(const Rect& rect, std::ostream* out) {
    *out << "{" << rect.x << ", " << rect.y << ", " << rect.width << ", " << rect.height << "}";
}

engine::Rect frameOf(const engine::Node* node) {
    const engine::Size size = node->contentSize();
    // A position is where the anchor lies, so a 120 x 44 node anchored at its middle and placed at
    // (200, 150) has its corner at (140, 128).
    const engine::Vec2 corner = node->position() - node->anchorPoint() * engine::Vec2(size.width, size.height);
    return {corner.x, corner.y, size.width, size.height};
}

LayoutFixture::LayoutFixture()
    : app({.boot = Boot::EngineOnly,
           .size = {400, 300},
           .scale = 2,
           .safeInsets = {.left = 1, .bottom = 2, .right = 3, .top = 4},
           .assetFolder = scratchFolder()}) {
    FTarvo::registerDefaultComponents();
    font.create()->atlas.create()->initialize(512, 512);
    font->addFontSystem(false);
    FFontCache::registerFont("UI", font);

    // The first frame of a scene has a fixed length, whatever the test asks for.
    app.step();
    root = engine::Node::create();
    app.scene().addChild(root);
    root->setContentSize({400, 300});
    root->fRequireComponent<FLayoutRoot>();
}

engine::Node* LayoutFixture::constrain(engine::Node* parent, const std::string& name,
                                       const std::map<std::string, std::string>& constraints) {
    engine::Node* node = engine::Node::create();
    node->nodeName = name;
    parent->addChild(node);

    auto* layout = node->fRequireComponent<FLayout5>();
    const std::map<std::string, FLayout5::Constraint*> sides = {
        {"left", &layout->constraintLeft}, {"width", &layout->constraintWidth},   {"right", &layout->constraintRight},
        {"top", &layout->constraintTop},   {"height", &layout->constraintHeight}, {"bottom", &layout->constraintBottom},
    };
    // at() throws for a side that is not in the table, where operator[] would add a null pointer
    // and write through it.
    for (const auto& [side, expression] : constraints) sides.at(side)->setExpression(expression, true);
    return node;
}

engine::Node* LayoutFixture::instantiate(const Json::Value& prefab) {
    // The counter gives each prefab of a test its own guid, which is also its file name in the
    // asset folder, so a second one does not overwrite the first.
    const std::string guid = "prefab" + std::to_string(++_prefabCount);
    writeFile(scratchFolder() + "/" + guid, FJson::write(prefab));
    FEPlayerAsset::FactoryManager::shared.createAsset(guid, guid, "prefab", {});
    engine::Node* instance = FEPlayerAssetPrefab::create(guid);
    app.scene().addChild(instance);
    return instance;
}
