// The layout-expression language: compiled, solved as the constraints of a small tree, and played by an animator.

#include <iostream>

#include "mod/engine/Scene.h"
#include "mod/ftarvo/layout/FAnimator.h"
#include "mod/ftarvo/layout/FLayoutRoot.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/support/Harness.h"

namespace {

// Inputs for each frame stepped. More would save time but leave more removed trees waiting to be
// freed.
constexpr int kRunsInAFrame = 64;

Harness* gApp = nullptr;

engine::Node* addConstrained(engine::Node& parent, const char* name, fuzz::Pieces& pieces) {
    engine::Node* node = engine::Node::create();
    node->nodeName = name;
    parent.addChild(node);
    auto* layout = node->fRequireComponent<FLayout5>();
    // Takes six pieces in this order, which the seeds must follow. An empty one leaves its
    // constraint unset, and missing ones at the end count as empty.
    for (FLayout5::Constraint* constraint :
         {&layout->constraintLeft, &layout->constraintWidth, &layout->constraintRight, &layout->constraintTop,
          &layout->constraintHeight, &layout->constraintBottom}) {
        const std::string text(pieces.next());
        if (!text.empty()) constraint->setExpression(text, true);
    }
    return node;
}

void animate(engine::Node& node, std::string_view expression) {
    Json::Value properties;
    Json::Value& item = properties["animations"][0];
    item["type"] = "sizeX";
    item["tEnd"] = 0.05;
    item["expression"] = std::string(expression);

    auto* animator = node.fRequireComponent<FAnimator>();
    // Loads the curve as an animation read from JSON would be, then plays its start and one frame.
    FAnimator::FEPropertiesManagerObject::shared.loadJson(*animator, properties, true);
    animator->_setFirstValues();
    animator->componentUpdate(Harness::kFrameTime);
}

}  // namespace

std::vector<std::string> fuzz::setUp() {
    gApp = new Harness({.boot = Boot::EngineOnly, .size = {32, 32}});
    // Nearly every input is reported, which is no fault here.
    FAssert::assertHandler = nullptr;
    // A stream in a failed state drops what is written to it. The message of a broken require()
    // still appears, as it goes to stderr through fprintf.
    std::cerr.setstate(std::ios::failbit);
    // The curve comes first, then six constraints each for a, b and inner. In the first seed the
    // height of a is inner.top + inner.height, so 3 + 4 = 7. In the second the bottom of a and the
    // top of b refer to each other, a circle that the solver has to survive.
    return {
        Pieces::join({"48 * t01 * (1 - t) ^ -.5", "(parent.width - width) / 2", "min(parent.width - 32, px(480))", "",
                      "safeArea.top", "inner.top + inner.height", "", "a.rightReverse", "", "safeArea.right",
                      "parent.boundTop", "max(textHeight, contentHeight)", "", "1", "2", "", "3", "4"}),
        Pieces::join({"t", "b.leftReverse", "textWidth + contentWidth", "", "", "boundBottom", "b.topReverse",
                      "boundLeft + boundRight", "a.left", "right", "a.bottomReverse", "safeArea.left",
                      "safeArea.bottom"}),
    };
}

void fuzz::run(std::string_view input) {
    Pieces pieces(input);
    const std::string_view curve = pieces.next();

    engine::Node* root = engine::Node::create();
    gApp->scene().addChild(root);
    root->setContentSize({400, 300});
    // All three nodes exist before the layout is solved, since their expressions name each other.
    // The calls also fix which pieces go to which node.
    engine::Node* a = addConstrained(*root, "a", pieces);
    addConstrained(*root, "b", pieces);
    addConstrained(*a, "inner", pieces);
    root->fRequireComponent<FLayoutRoot>()->updateLayout(true);
    animate(*a, curve);

    // Taken out at once, so that the next input is laid out without this tree in the scene.
    root->removeFromParent();
    // A frame frees the nodes, and takes longer than all of the above.
    if (static int runs = 0; ++runs % kRunsInAFrame == 0) gApp->step();
}
