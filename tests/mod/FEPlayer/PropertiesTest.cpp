/*
 * Checks how property values are read from JSON: through a view that remembers its answers,
 * through readers that fill existing objects, and through colours packed into 32 bits.
 */
#include "mod/FEPlayer/FEPlayerProperties.h"
#include "tests/mod/FEPlayer/PlayerTesting.h"

using engine::BlendFactor;
using Readers = IFEPlayerPropertiesManager;

// A default is remembered like a found value: after 5 was given for "absent", asking with 7 still
// answers 5 until the cache is cleared.
TEST(PropertyView, KeepsItsFirstAnswerUntilCleared) {
    Json::Value document = json(R"({"n": 1})");
    FEPropertiesValueObject view(document);
    EXPECT_EQ(view.getInt("n", 5), 1);
    EXPECT_EQ(view.getInt("absent", 5), 5);
    document["n"] = 2;
    EXPECT_EQ(view.getInt("n", 5), 1);
    EXPECT_EQ(view.getInt("absent", 7), 5);
    view.clearCached();
    EXPECT_EQ(view.getInt("n", 5), 2);
    EXPECT_EQ(view.getInt("absent", 7), 7);
}

TEST(PropertyView, ReadsEveryShapeAndNeverAnswersNull) {
    const Json::Value document = json(R"({"box": {"x": 1, "y": 2, "z": 5, "w": 3, "h": 4}, "list": [{"on": true}, 3],
        "blend": "SRC_ALPHA", "odd": "PURPLE", "blank": "", "black": 4278190080})");
    FEPropertiesValueObject view(document);
    EXPECT_EQ(view.getRect("box", {}), (engine::Rect{1, 2, 3, 4}));
    EXPECT_EQ(view.getSize("box", {}), (engine::Size{1, 2}));
    EXPECT_EQ(view.getVec3("box", {}), (vec3_t<double>{1, 2, 5}));
    EXPECT_EQ(view.getSize("blend", {8, 9}), (engine::Size{8, 9}));
    // 4278190080 is 0xFF000000, so alpha is the top byte; the number is too large for a signed
    // 32-bit integer.
    EXPECT_EQ(view.getColor("black", 0), FColor_t(0, 0, 0, 255));

    EXPECT_EQ(view.getEnum("blend", BlendFactor::One), BlendFactor::SrcAlpha);
    // An unknown name gives Zero and not the caller's default, while a blank one gives the
    // default.
    EXPECT_EQ(view.getEnum("odd", BlendFactor::One), BlendFactor::Zero);
    EXPECT_EQ(view.getEnum("blank", BlendFactor::One), BlendFactor::One);

    const FEPropertiesValueObject::Array& list = *view.getArray("list");
    ASSERT_EQ(list.count, 2);
    EXPECT_TRUE(list[0]->getBool("on", false));
    EXPECT_FALSE(list[1]->getBool("on", false));
    EXPECT_EQ(view.getArray("box")->count, 0);
    EXPECT_EQ(view.getObject("absent")->getString("text", "default"), "default");
}

TEST(PropertyReaders, AnArrayKeepsItsFirstItems) {
    struct Item : FObjectRef {
        int value = 0;
    };
    FObjectsHeap<Item> items;
    const auto read = [](Item* item, const Json::Value& element) { Readers::feDeserialize(item->value, element); };
    Readers::feDeserializeArray(items, true, json("[1, 2, 3]"), read);
    ASSERT_EQ(items.count, 3);
    // The shorter array drops the third item, and null leaves the second at its earlier 2, so
    // existing items are reused.
    Readers::feDeserializeArray(items, false, json("[9, null]"), read);
    ASSERT_EQ(items.count, 2);
    EXPECT_EQ(items[0]->value, 9);
    EXPECT_EQ(items[1]->value, 2);
}

TEST(PackedColor, TruncatesAndClampsFloats) {
    // Red is the lowest byte: 0.5 * 255 = 127.5 is cut to 0x7F, -1 becomes 0 and 7 becomes 0xFF.
    // The way back divides, so 0x33 = 51 gives 0.2.
    EXPECT_EQ(FColor_t(engine::Color4F{0.5f, -1, 7, 1}).packed(), 0xFFFF007Fu);
    EXPECT_EQ(engine::Color4F(FColor_t(0x00FF0033)), (engine::Color4F{0.2f, 0, 1, 0}));
}
