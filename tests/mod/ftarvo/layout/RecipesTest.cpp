// Runs the JSON blocks of docs/layout.md, so that what prefab authors copy from there works.

#include "mod/ftarvo/font/FLabel.h"
#include "tests/mod/ftarvo/layout/LayoutTesting.h"

using engine::Node;
using engine::Rect;

namespace {

// The tests below count on how this wraps: three lines in the card, two at a width of 368 and one
// at 768. Another wording can change those counts.
constexpr char kLongText[] = "Sorry, but this message is far too long for one line, even on a screen as wide as this.";

class Recipes : public LayoutFixture {
protected:
    /// Makes `screen`, 400 x 300, from the first block under a heading, and answers its first child.
    Node* follow(const std::string& heading) {
        const std::string page = readFile(RUBITINT_SOURCE_DIR "/docs/layout.md");
        const std::string opening = "```json";
        // The search text matches a heading of any level, as "## Centre" contains "# Centre", and
        // the line break keeps out longer headings that begin with the same words.
        const size_t start = page.find(opening, page.find("# " + heading + "\n")) + opening.size();
        const Json::Value block = json(page.substr(start, page.find("```", start) - start));

        Json::Value prefab = json(R"({"components": [{"classguid": "1111-0000-FLayoutRoot"}]})");
        // An array is already a list of nodes, while an object holds the properties of one node
        // and needs a node around it.
        prefab["children"] = block.isArray() ? block : _childWith(block);
        _nameGUIDs(prefab);
        screen = instantiate(prefab);
        // The instance is the layout root of its own tree, so this size is what the recipe's
        // expressions measure against.
        screen->setContentSize({400, 300});
        return screen->children().front();
    }

    /// Answers the height of the text, after a pass and a drawn frame.
    float show(Node* node, const std::string& text) {
        auto* label = node->fGetComponent<FLabel>();
        label->setText(text);
        screen->fGetComponent<FLayoutRoot>()->updateLayout(true);
        app.step();
        return label->getTextSize().y;
    }

    Node* screen = nullptr;

private:
    static Json::Value _childWith(const Json::Value& properties) {
        Json::Value children = json(R"([{"classguid": "vexi7-0000-classNode"}])");
        // The key of the property set is the class of the component. Only the first key gets a
        // component, so a block given as an object should describe just one.
        children[0]["components"][0]["classguid"] = properties.getMemberNames().front();
        children[0]["properties"] = properties;
        return children;
    }

    /// As the packer does.
    static void _nameGUIDs(Json::Value& entry) {
        entry["nodeguid"] = entry["name"];
        // An entry without children gets a null member from operator[], and looping over that does
        // nothing, which ends the recursion.
        for (Json::Value& child : entry["children"]) _nameGUIDs(child);
    }
};

}  // namespace

TEST_F(Recipes, PlaceOneNode) {
    // The frames follow from the parent's size. Pinned to the top, 400 loses the insets 1 and 3
    // and leaves 396, and the bottom edge is 300 - 4 - 56 = 240. The maximum width fills 400 - 32
    // = 368, but stops at 480 in the larger parent and is centred at (800 - 480) / 2 = 160.
    const std::tuple<const char*, Rect, Rect> cases[] = {
        {"Fill the parent with margins", {16, 8, 368, 284}, {16, 8, 768, 584}},
        {"Pin to the top inside the safe area", {1, 240, 396, 56}, {1, 540, 796, 56}},
        {"Centre", {140, 128, 120, 44}, {340, 278, 120, 44}},
        {"A maximum width", {16, 0, 368, 300}, {160, 0, 480, 600}},
    };
    for (const auto& [heading, small, large] : cases) {
        Node* node = follow(heading);
        EXPECT_EQ(frameOf(node), small) << heading;
        screen->setContentSize({800, 600});
        // Read right after the resize, with no explicit pass or frame between, so the layout has
        // to follow the size by itself.
        EXPECT_EQ(frameOf(node), large) << heading;
    }
}

TEST_F(Recipes, ACardGrowsWithItsWrappedLabel) {
    Node* card = follow("A card that grows with its wrapped label");
    Node* message = screen->prefabChildByName("label-message");
    const float oneLine = show(message, "Short");
    EXPECT_EQ(card->contentSize().height, oneLine + 112);

    const float wrapped = show(message, kLongText);
    EXPECT_EQ(wrapped, 3 * oneLine);
    // The card is centred: (300 - (wrapped + 112)) / 2 is (188 - wrapped) / 2.
    EXPECT_EQ(frameOf(card), (Rect{50, (188 - wrapped) / 2, 300, wrapped + 112}));
    // The 112 around the text are 88 below it and 24 above. The buttons take the 88 up with a
    // margin of 20, their height of 48 and a gap of 20.
    EXPECT_EQ(message->position(), engine::Vec2(150, 88 + wrapped / 2));
    EXPECT_EQ(frameOf(screen->prefabChildByName("buttons")), (Rect{20, 20, 260, 48}));
}

TEST_F(Recipes, ALabelWrapsAtItsParentsWidth) {
    Node* note = follow("A label that wraps at its parent's width");
    const float oneLine = show(note, "Short");
    EXPECT_EQ(show(note, kLongText), 2 * oneLine);
    // The top edge stays at 300 - 16 = 284 and further lines push the bottom down.
    EXPECT_EQ(frameOf(note), (Rect{16, 284 - 2 * oneLine, 368, 2 * oneLine}));

    // Nothing sets the text again here: the new width alone has to undo the wrapping.
    screen->setContentSize({800, 300});
    EXPECT_EQ(frameOf(note), (Rect{16, 284 - oneLine, 768, oneLine}));
}

TEST_F(Recipes, APanelGoesBesideOrBelow) {
    follow("Upright and sideways");
    Node* panel = screen->prefabChildByName("panel");
    EXPECT_EQ(frameOf(panel), (Rect{300, 0, 100, 300}));
    // Turning the screen upright moves the panel from a strip 100 wide at the right to one 100
    // high along the bottom.
    screen->setContentSize({300, 400});
    EXPECT_EQ(frameOf(panel), (Rect{0, 0, 300, 100}));
}

TEST_F(Recipes, AnAnimatorHops) {
    Node* node = follow("FAnimator");
    // Stepping the scene is all that drives the animation, as nothing is called on the component
    // itself.
    app.stepFor(2.5);
    EXPECT_NEAR(node->position().y, 12, 0.05);
}
