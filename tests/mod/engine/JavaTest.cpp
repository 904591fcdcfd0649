/*
 * Calls well-known static methods of the Java library through callStatic and compares what comes
 * back with values that can be worked out by hand. The C++ argument types and the requested return
 * type together pick the Java method, so the cases vary both. Failures give a zero, false or empty
 * result plus a log line, and later calls must still work.
 */
#include "mod/engine/Java.h"

#include <thread>

#include "tests/support/Harness.h"

using engine::java::callStatic;

namespace {

class Java : public testing::Test {
    Harness _app{{.boot = Boot::EngineOnly}};
};

/// What Java makes of `text`, spelled out by Java as escaped UTF-8.
std::string asJavaSeesIt(const std::string& text) {
    return callStatic<std::string>("java.net.URLEncoder", "encode", text, "UTF-8");
}

}  // namespace

TEST_F(Java, StringsCrossWholeAndBrokenOnesAreMended) {
    // Each broken sequence becomes one U+FFFD, escaped as %EF%BF%BD, however many bytes it had:
    // the three bytes of a cut emoji give one, as does an encoded surrogate.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"é😀", "%C3%A9%F0%9F%98%80"},
        {std::string("a\0b", 3), "a%00b"},
        {"cut\xF0\x9F\x98", "cut%EF%BF%BD"},
        {"\xFFx\xC3y", "%EF%BF%BDx%EF%BF%BDy"},
        {"\xED\xA0\x80z", "%EF%BF%BDz"},
    };
    for (const auto& [text, escaped] : cases) EXPECT_EQ(asJavaSeesIt(text), escaped);

    EXPECT_EQ(callStatic<std::string>("java/net/URLDecoder", "decode", "%F0%9F%98%80%00", "UTF-8"),
              std::string("😀\0", 5));
    // Half a surrogate pair has no UTF-8 form.
    for (int loneSurrogate : {0xD83D, 0xDE00}) {
        EXPECT_EQ(callStatic<std::string>("java.lang.Character", "toString", loneSurrogate), "\uFFFD");
    }
    EXPECT_EQ(callStatic<std::string>("java.lang.System", "getProperty", "answers.null"), "");
}

TEST_F(Java, TheArgumentTypesChooseTheOverload) {
    // The generic lambda keeps the argument's type; 0.1f widened to double would print
    // 0.10000000149011612.
    const auto valueOf = [](auto value) { return callStatic<std::string>("java.lang.String", "valueOf", value); };
    EXPECT_EQ(valueOf(true), "true");
    EXPECT_EQ(valueOf(-7), "-7");
    EXPECT_EQ(valueOf(int64_t{1} << 40), "1099511627776");
    EXPECT_EQ(valueOf(0.1f), "0.1");
    EXPECT_EQ(callStatic<float>("java.lang.Math", "max", 1.5f, -2.0f), 1.5f);
    EXPECT_TRUE(callStatic<bool>("java.lang.Boolean", "parseBoolean", "true"));

    const std::vector<uint8_t> bytes{1, 255};
    EXPECT_EQ(callStatic<std::string>("java.util.Arrays", "toString", std::span<const uint8_t>(bytes)), "[1, -1]");
    // An empty span must arrive as an empty array, since Java prints a null one as "null".
    EXPECT_EQ(callStatic<std::string>("java.util.Arrays", "toString", std::span<const uint8_t>()), "[]");
}

TEST_F(Java, FailuresAreLoggedAndLeaveNothingPending) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(callStatic<int>("java.lang.Integer", "parseInt", "twelve"), 0);
    EXPECT_EQ(callStatic<std::string>("java.net.URLEncoder", "encode", "a", "no such encoding"), "");
    // The return type is part of the signature, so asking parseInt for a bool finds no method.
    EXPECT_FALSE(callStatic<bool>("java.lang.Integer", "parseInt", "12"));
    callStatic("no.such.Class", "run");
    EXPECT_THAT(
        testing::internal::GetCapturedStderr(),
        testing::AllOf(testing::HasSubstr("NumberFormatException"), testing::HasSubstr("no class no.such.Class"),
                       testing::HasSubstr("parseInt(Ljava/lang/String;)Z")));

    EXPECT_EQ(callStatic<int>("java.lang.Integer", "parseInt", "12"), 12);
}

TEST_F(Java, CallsKeepNoReferences) {
    // Together several times the VM's heap.
    const std::vector<uint8_t> block(8 << 20);
    for (int i = 0; i < 100; ++i) {
        const std::span<const uint8_t> empty;
        // Arrays.compare returns the difference in length when one array is a prefix of the other.
        ASSERT_EQ(callStatic<int>("java.util.Arrays", "compare", std::span<const uint8_t>(block), empty), 8 << 20);
    }
}

TEST_F(Java, NativeThreadsAttachThemselves) {
    // The jthreads join when the vector goes, before the fixture's harness does.
    std::vector<std::jthread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([] {
            for (int call = 0; call < 50; ++call) EXPECT_EQ(asJavaSeesIt("a b"), "a+b");
        });
    }
}
