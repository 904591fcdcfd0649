/*
 * Checks `FJson` where input is odd: a failed parse leaves null and a message, a lookup in the
 * wrong type gives null, and a value that does not fit gives the caller's default.
 */
#include "tests/mod/FEPlayer/PlayerTesting.h"

TEST(Json, ReadsCommentsAndWritesOneCompactLine) {
    // The keys come out sorted, whatever their order in the text, and a line break ends the
    // document.
    EXPECT_EQ(FJson::write(json("// note\n{ \"b\": [1, /* two */ 2], \"a\": \"x\" }")), "{\"a\":\"x\",\"b\":[1,2]}\n");
    EXPECT_EQ(FJson::write(Json::Value()), "null\n");
}

TEST(Json, RefusesBrokenAndBottomlessDocuments) {
    // The last text nests 100000 arrays, which must be refused before the depth uses up the stack.
    for (const std::string& text : {std::string(), std::string("{\"a\": 1"), std::string(100000, '[')}) {
        // Starts as a number, so that null afterwards shows that the parser cleared it.
        Json::Value document = 1;
        std::string error;
        EXPECT_FALSE(FJson::parse(text, document, &error));
        EXPECT_TRUE(document.isNull());
        EXPECT_NE(error, "");
    }
}

TEST(Json, LookUpsInTheWrongTypeFindNothing) {
    const Json::Value document = json(R"({"list": [7], "text": "x", "": 3})");
    EXPECT_EQ(FJson::element(document["list"], 0), 7);
    EXPECT_EQ(FJson::member(document, {}), 3);
    EXPECT_TRUE(FJson::element(document["list"], 1).isNull());
    EXPECT_TRUE(FJson::element(document["list"], -1).isNull());
    EXPECT_TRUE(FJson::element(document, 0).isNull());
    EXPECT_TRUE(FJson::member(document["text"], "a").isNull());
    EXPECT_EQ(FJson::elements(document).size(), 0u);
}

TEST(Json, ConvertsWhatFitsAndOtherwiseGivesTheDefault) {
    // Fractions are cut towards zero, so -3.9 gives -3. 9223372036854775808 is one more than an
    // `int64_t` holds and gives the default, and so does a number in quotes.
    const std::pair<const char*, int64_t> integers[] = {
        {"-3.9", -3},  {"true", 1},   {"9223372036854775807", INT64_MAX}, {"9223372036854775808", 42},
        {"1e300", 42}, {"\"5\"", 42}, {"9223372036854775808.0", 42},      {"[]", 42},
        {"null", 42},
    };
    for (const auto& [text, expected] : integers) EXPECT_EQ(FJson::as<int64_t>(json(text), 42), expected) << text;
    // A negative number gives the default instead of wrapping round to a large one.
    EXPECT_EQ(FJson::as<unsigned>(json("-1"), 42), 42u);
    EXPECT_EQ(FJson::as<int>(json("2147483648"), 42), 42);
    EXPECT_EQ(FJson::as<float>(json("1e300"), 42), 42);
    EXPECT_EQ(FJson::as<std::string>(json("12"), "?"), "12");
    EXPECT_EQ(FJson::as<std::string>(json("{}"), "?"), "?");
}
