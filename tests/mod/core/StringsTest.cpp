/*
 * These tests check string formatting, splitting, rewriting, mask matching, number search, Base64
 * and MD5, mostly through tables of inputs and expected results. They settle the edge cases
 * callers depend on: empty text, a missing number, and whether an output is replaced or appended
 * to. Base64 has two separate implementations here, which agree on tidy input and differ on untidy
 * input.
 */
#include "mod/core/Base64.h"
#include "mod/core/FMD5.h"
#include "mod/core/FUtils.h"
#include "tests/mod/core/CoreTesting.h"

namespace {

using Strings = std::vector<std::string>;

// The pointer is good only while the string lives. A temporary lasts until the end of the full
// expression, which is enough for a direct call.
const unsigned char* bytesOf(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

TEST(Strings, Format) {
    // Long enough to show that the result isn't limited to a small fixed buffer.
    const std::string longText(5000, 'x');
    EXPECT_EQ(string_format("%s%03d", longText.c_str(), 7), longText + "007");
    // A lone surrogate can't be converted, so formatting fails and gives an empty string.
    EXPECT_EQ(string_format("%ls", L"\xd800"), "");

    // Units change at 1024, so 1023 stays in bytes and 1536 / 1024 becomes 1.5KB.
    const std::pair<unsigned long long, const char*> sizes[] = {
        {1023, "1023B"}, {1536, "1.5KB"}, {1 << 20, "1.0MB"}, {5ULL << 30, "5.0GB"}};
    for (const auto& [bytes, text] : sizes) EXPECT_EQ(FUtils::sizeasstr(bytes), text);

    // Set right before the call, since other library calls may change errno.
    errno = ENOENT;
    EXPECT_EQ(FUtils::serrno(), "[2] No such file or directory");
}

TEST(Strings, Split) {
    // A limit of 0 means none. With a limit, the last part keeps the rest unsplit, as in "b,c". A
    // separator at either end gives an empty part, but empty text gives no parts at all.
    const std::tuple<const char*, const char*, int, Strings> cases[] = {{"a,b,", ",", 0, {"a", "b", ""}},
                                                                        {"a,b,c", ",", 2, {"a", "b,c"}},
                                                                        {"a,b", ",", 1, {"a,b"}},
                                                                        {"a,b", ",", 5, {"a", "b"}},
                                                                        {"::a:b::", "::", 0, {"", "a:b", ""}},
                                                                        {"", ",", 0, {}},
                                                                        {"", ",", 1, {}}};
    for (const auto& [text, separator, maxParts, expected] : cases) {
        // The old item must disappear, because split replaces the contents.
        Strings pieces = {"stale"};
        FUtils::split(text, separator, pieces, maxParts);
        EXPECT_EQ(pieces, expected) << text;
    }

    // splitByAny appends instead, so "kept" stays. Two spaces in a row give an empty part, and
    // empty text adds nothing.
    Strings pieces = {"kept"};
    FUtils::splitByAny("a  b;c;", " ;", pieces);
    FUtils::splitByAny("", " ", pieces);
    EXPECT_EQ(FUtils::implode(pieces, "|"), "kept|a||b|c|");
}

TEST(Strings, Rewrite) {
    // Inserted text isn't searched again, or this would not end.
    EXPECT_EQ(FUtils::str_replace("aaa", "a", "aa"), "aaaaaa");
    // Matching goes from left to right and doesn't look back: the first "aa" goes, and "ab" is
    // left.
    EXPECT_EQ(FUtils::str_replace("aaab", "aa", ""), "ab");
    // "@" and "[" are the ASCII neighbours of "A" and "Z", so they catch a range that is one too
    // wide. Letters outside ASCII stay as they are.
    EXPECT_EQ(FUtils::str_tolower("@AZ[É"), "@az[É");
    EXPECT_EQ(FUtils::escape_string(R"(a"b\)"), R"(a\"b\)");
    EXPECT_THAT(FUtils::str_getrand(200), testing::MatchesRegex("[0-9A-Za-z]{200}"));
    EXPECT_NE(FUtils::str_getrand(20), FUtils::str_getrand(20));
}

TEST(Strings, MasksDoNotBacktrack) {
    // A star settles for the first place where the next character fits. For "*ab" in "aab" that is
    // the first "a", the "b" then meets another "a", and the match fails without trying the second
    // one.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"*", "", true},    {"*.png", "a.png", true}, {"a**c*", "abcd", true},
        {"a*", "a", true},  {"a*", "b", false},       {"*ab", "aab", false},
        {"ab", "a", false}, {"a", "ab", false},       {"*x", "ab", false}};
    for (const auto& [mask, text, fits] : cases) EXPECT_EQ(FUtils::maskString(mask, text), fits) << mask << ' ' << text;
}

TEST(Strings, FindsTheFirstNumber) {
    const char* end = nullptr;
    // Text before the number is skipped, and end is left just after it.
    EXPECT_EQ(FUtils::strtod("size: -12.5px", &end), -12.5);
    EXPECT_STREQ(end, "px");
    EXPECT_EQ(FUtils::strtod("no digits", &end), 0);
    // A null end tells "no number" from a real 0. It pointed at "px" before, so the call must have
    // cleared it.
    EXPECT_EQ(end, nullptr);
}

TEST(Base64, BothFormsAgreeWithTheStandard) {
    // The lengths cover all three paddings, and the last entry needs both "+" and "/".
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"a", "YQ=="}, {"ab", "YWI="}, {"abc", "YWJj"}, {"\xfb\xff\xfe tint", "+//+IHRpbnQ="}};
    for (const auto& [plain, encoded] : cases) {
        std::string text;
        FUtils::base64Encode(bytesOf(plain), plain.size(), text);
        EXPECT_EQ(text, encoded);
        FHeap<unsigned char> bytes;
        EXPECT_TRUE(FUtils::base64Decode(encoded.data(), encoded.size(), bytes));
        EXPECT_EQ(textOf(bytes), plain);

        std::vector<char> buffer(Base64encode_len(plain.size()));
        // The encoder's count includes the closing zero, hence the + 1, while the decoder's count
        // below does not.
        EXPECT_EQ(Base64encode(buffer.data(), plain.data(), plain.size()), std::ssize(encoded) + 1);
        EXPECT_EQ(buffer.data(), encoded);
        // The filler would show up in the comparison if the decoder left out the closing zero.
        buffer = std::vector<char>(Base64decode_len(encoded.c_str()), '?');
        EXPECT_EQ(Base64decode(buffer.data(), encoded.c_str()), std::ssize(plain));
        EXPECT_EQ(buffer.data(), plain);
    }
}

TEST(Base64, DecodesUntidyText) {
    // Padding may be missing, characters outside the alphabet are skipped, and the first "=" ends
    // the text, so the "YQ" after it is ignored.
    for (const std::string text : {"YWI", "Y\nW\xff I=YQ"}) {
        FHeap<unsigned char> bytes;
        EXPECT_TRUE(FUtils::base64Decode(text.data(), text.size(), bytes));
        EXPECT_EQ(textOf(bytes), "ab");
    }
    FHeap<unsigned char> bytes;
    // Four characters make three bytes, and the fifth alone carries only six bits, too few for a
    // byte.
    EXPECT_FALSE(FUtils::base64Decode("YWJjY", 5, bytes));
    char buffer[8];
    // This decoder stops at the space instead of skipping it, so only the first three bytes come
    // out.
    EXPECT_EQ(Base64decode(buffer, "YWJj YWJj"), 3);
}

TEST(MD5, MatchesKnownDigests) {
    // A null pointer is allowed when the length is 0.
    EXPECT_EQ(md5(nullptr, 0), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5(bytesOf("abc"), 3), "900150983cd24fb0d6963f7d28e17f72");
}

}  // namespace
