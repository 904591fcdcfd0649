/*
 * Checks how two JSON documents, a base and an override laid over it, are read as one. Each lookup
 * takes two alternative keys and searches both layers. Scalars are chosen one by one, objects keep
 * both layers for later lookups, and an array is taken whole from a single layer. The last test
 * writes the two layers out as one merged document.
 */
#include <gmock/gmock.h>

#include "App/services/DoubleJsonRoot.h"
#include "mod/FEPlayer/FJson.h"

namespace {

struct Documents : DoubleJsonRoot {
    Documents(const char* base, const char* override) {
        EXPECT_TRUE(FJson::parse(base, baseDocument) && FJson::parse(override, overrideDocument));
    }
};

// An element that is not an object, or has no id, adds a 0 and is not skipped, so the result also
// shows the element count.
std::vector<int64_t> idsOf(const DoubleJson& array) {
    std::vector<int64_t> ids;
    for (const DoubleJson& element : array) ids.push_back(element.asInt64("", "id"));
    return ids;
}

TEST(DoubleJson, ChoosesAScalarByTypeThenLayerThenKey) {
    // A value of unsuitable type is passed over before layer or key counts: "base" under 7 gives
    // the text "base" but the number 7. Next the override wins, even under the other key, and
    // within one layer the first key wins. The largest unsigned 64-bit number keeps its text but
    // does not fit int64_t, so it reads as 0.
    const struct {
        const char *base, *override, *text;
        int64_t number;
    } cases[] = {
        {R"({"k":1})", R"({"key":2})", "2", 2},
        {R"({"k":1,"key":2})", "null", "1", 1},
        {R"({"key":"base"})", R"({"k":7})", "base", 7},
        {R"({"key":3.5})", R"({"k":null})", "3.5", 3},
        {R"({"k":1})", R"([{"k":2}])", "1", 1},
        {R"({"k":1})", R"({"k":4292236888})", "4292236888", 4292236888},
        {R"({"k":18446744073709551615})", R"({"k":[1]})", "18446744073709551615", 0},
        {R"({"k":true})", R"({"k":{}})", "true", 1},
        {"5", R"("text")", "", 0},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(std::string(expected.base) + " under " + expected.override);
        const Documents documents(expected.base, expected.override);
        EXPECT_EQ(documents.asString("k", "key"), expected.text);
        EXPECT_EQ(documents.asInt64("k", "key"), expected.number);
    }
    // An empty first key is skipped, although this document has a member of that name, while an
    // empty second key is looked up literally.
    const Documents nameless(R"({"":1,"key":2})", "null");
    EXPECT_EQ(nameless.asInt64("", "key"), 2);
    EXPECT_EQ(nameless.asInt64("k", ""), 1);
}

TEST(DoubleJson, ObjectsKeepBothLayersButArraysComeFromOne) {
    // The override's "S" is 7, not an object, so its layer comes from "settings" instead. Its "R"
    // is an object, so the base's array is used, but its empty "Q" is a real array and hides the
    // base's.
    const Documents documents(R"({"S":{"a":1,"b":2,"P":[{"id":1},{"id":2}],"Q":[{"id":3}],"R":[{"id":4},5]}})",
                              R"({"S":7,"settings":{"b":3,"pics":[{"id":9}],"Q":[],"R":{"id":6}}})");
    const DoubleJson settings = documents.asObject("S", "settings");
    EXPECT_EQ(settings.asInt64("a", ""), 1);
    EXPECT_EQ(settings.asInt64("b", ""), 3);
    EXPECT_THAT(idsOf(settings.asArray("P", "pics")), testing::ElementsAre(9));
    EXPECT_THAT(idsOf(settings.asArray("R", "")), testing::ElementsAre(4, 0));
    EXPECT_TRUE(settings.asArray("Q", "").empty());
    // An empty array, a number asked for as an array, and an object all iterate as nothing.
    for (const DoubleJson& none : {settings.asArray("Q", ""), settings.asArray("a", ""), settings}) {
        EXPECT_THAT(idsOf(none), testing::IsEmpty());
    }
}

TEST(DoubleJson, MergesObjectsAndReplacesTheRest) {
    // Only "a" is an object on both sides and is merged by member. A null override leaves the 4 of
    // "d" in place, and the other types replace the base value outright.
    const Documents documents(R"({"a":{"x":1,"y":2},"b":{"x":1},"c":[1,2],"d":4,"e":5})",
                              R"({"a":{"y":3,"z":4},"b":[1],"c":[3],"d":null,"e":{"x":1}})");
    EXPECT_EQ(FJson::write(documents.getMerged()), R"({"a":{"x":1,"y":3,"z":4},"b":[1],"c":[3],"d":4,"e":{"x":1}})"
                                                   "\n");
}

}  // namespace
