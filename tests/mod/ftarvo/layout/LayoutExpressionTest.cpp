/*
 * Puts expression texts through the parser and compares the values, requests and assertion codes
 * that come out. valueOf() fetches the shared expression for a text and calculates it against a
 * NotingHandler, which makes up values for names and functions and logs what it was asked.
 * ReportedCodes collects assertions for the whole test, so a test that provokes some has to take
 * them before it ends. The last test bypasses the text and pushes stack programs by hand.
 */
#include <cmath>
#include <numeric>

#include "mod/core/FUtils.h"
#include "mod/ftarvo/layout/LayoutExpressionObject.h"
#include "tests/mod/ftarvo/layout/LayoutTesting.h"

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

using Expression = LayoutExpressionObject;

/// Names count 1, 2, 3... as they are asked for, a function adds up its arguments, and every request is noted.
class NotingHandler : public Expression::IHandler {
public:
    double get(const Expression::Path& path) override {
        // The whole path is printed here, but onObject() notes its last part alone, so the log
        // tells which of the two was asked: { "a", "b", "c" } or just c.
        requests.push_back(testing::PrintToString(path));
        return ++_count;
    }
    void onObject(const Expression::Path& path) override { requests.push_back(path.back()); }
    double callFunction(const Expression::Path& path, const Expression::Arguments& args) override {
        std::string call = path.back();
        for (const double argument : args) call += string_format(" %g", argument);
        requests.push_back(call);
        return std::accumulate(args.begin(), args.end(), 0.0);
    }

    std::vector<std::string> requests;

private:
    int _count = 0;
};

std::string repeated(const std::string& text, size_t count) {
    std::string result;
    while (count--) result += text;
    return result;
}

class LayoutExpression : public testing::Test {
protected:
    // A refused text fails the test but yields 0 instead of a null dereference, so the remaining
    // cases of a table still run.
    double valueOf(const std::string& text) {
        const Expression* expression = Expression::objectFor(text);
        EXPECT_TRUE(expression) << text;
        return expression ? expression->calculate(&handler) : 0;
    }

    ReportedCodes reported;
    NotingHandler handler;
};

}  // namespace

TEST_F(LayoutExpression, FollowsPrecedenceAndReadsNumbers) {
    // 10-4-3 groups from the left, 2^3^2 from the right as 2^9, and in -2^2 the minus binds
    // tighter than the power. Digits without a point stop at 2147483647, while the same digits
    // with .0 are kept as a double, and 400 nines then overflow to infinity.
    const std::pair<std::string, double> cases[] = {
        {"1+2*3", 7},
        {"(1+2)*3", 9},
        {"10-4-3", 3},
        {"10-4+3", 9},
        {"8/4/2", 1},
        {"2^3^2", 512},
        {"-2^2", 4},
        {"2^-1", 0.5},
        {"-(-1)", 1},
        {"1 - -1", 2},
        {" .5\t+\r\n1.25", 1.75},
        {"1/0", INFINITY},
        {"4294967296", 2147483647},
        {"4294967296.0", 4294967296},
        {repeated("9", 400), 2147483647},
        {repeated("9", 400) + ".0", INFINITY},
        {"0." + repeated("0", 400) + "1", 0},
        {"1 + $2", 3},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(valueOf(text), value) << text;
    // NaN is unequal even to itself, so this case cannot stand in the table.
    EXPECT_TRUE(std::isnan(valueOf("0/0")));
}

TEST_F(LayoutExpression, AsksForEveryNameAndCallInSourceOrder) {
    const std::string text = "f(x, m.g(a.b.c), 5) + x";
    // The first x is 1 and a.b.c is 2, so g gives 2 and f gives 1 + 2 + 5 = 8. The second x is
    // asked for anew and is 3, which makes 11.
    EXPECT_EQ(valueOf(text), 11);
    EXPECT_THAT(handler.requests, ElementsAre(R"({ "x" })", R"({ "a", "b", "c" })", "g 2", "f 1 2 5", R"({ "x" })"));

    handler.requests.clear();
    // Looking up dependencies reports names only: the calls of g and f leave no entry.
    Expression::objectFor(text)->lookDependencies(&handler);
    EXPECT_THAT(handler.requests, ElementsAre("x", "c", "x"));
}

TEST_F(LayoutExpression, IsSharedByItsExactText) {
    EXPECT_EQ(Expression::objectFor("a+b"), Expression::objectFor("a+b"));
    EXPECT_NE(Expression::objectFor("a+b"), Expression::objectFor("a + b"));
    // No assertion may come with this null, since nothing takes it and the end of the test would
    // then fail. A blank but non-empty text is reported, as the next test shows.
    EXPECT_EQ(Expression::objectFor(""), nullptr);
}

TEST_F(LayoutExpression, RefusesWhatIsNoExpressionEveryTime) {
    // --1 stands here twice, so that a text refused once is seen to be refused and reported again.
    for (const char* text : {"  ", "--1", "f()", "1 2", "a.", "(1", "1)", "1.", "1e3", "a $ b", "1+\xff", "--1"}) {
        EXPECT_EQ(Expression::objectFor(text), nullptr) << text;
        EXPECT_THAT(reported.take(), AllOf(Contains(380), Contains(415))) << text;
    }
}

TEST_F(LayoutExpression, RefusesAbsurdlyDeepOrLongTexts) {
    // A depth of 2 gives f(f(1)). The handler adds up a single argument at each level, so the
    // value stays 1 at any depth.
    const auto calls = [](size_t depth) { return repeated("f(", depth) + "1" + repeated(")", depth); };
    EXPECT_EQ(valueOf(calls(Expression::kMaxBracketDepth)), 1);
    // Each bracket closes before the next opens, so 250 of them are still only one level deep.
    EXPECT_EQ(valueOf(repeated("(1)+", 250) + "1"), 251);

    // Besides depth through brackets, this covers closing brackets ahead of the opening ones,
    // where the totals balance, a chain of powers, which nests to the right without any bracket,
    // and sheer length.
    for (const std::string& text :
         {calls(Expression::kMaxBracketDepth + 1), calls(100000), repeated(")", 300) + repeated("(", 300),
          repeated("1^", 500) + "1", repeated("1+", 100000) + "1"}) {
        EXPECT_EQ(Expression::objectFor(text), nullptr);
        // The exact list allows no further assertion, unlike Contains in the test above.
        EXPECT_THAT(reported.take(), ElementsAre(380, 415));
    }
}

TEST_F(LayoutExpression, CountsNamesAndCallsAsZeroWithoutAHandler) {
    const Expression* expression = Expression::objectFor("a + f(4) + 2");
    EXPECT_EQ(expression->calculate(nullptr), 2);
    expression->lookDependencies(nullptr);
    // Taken once after both calls, so the list covers calculate() and lookDependencies() together.
    EXPECT_THAT(reported.take(), ElementsAre(267, 256));
}

TEST_F(LayoutExpression, ReportsAMalformedProgram) {
    using Program = Expression::StackOperations;
    // Each character is one push: [111+ opens a stack, pushes three ones and adds. The numbers are
    // the assertion codes in the order in which they have to arrive.
    const std::pair<std::string, std::vector<int>> cases[] = {
        {"", {183, 353}}, {"[1+", {179}}, {"[111+", {191}}, {"11+", {195}}, {"1f", {319, 195, 353}},
    };
    for (const auto& [instructions, codes] : cases) {
        Program program;
        for (const char instruction : instructions) {
            if (instruction == '[') program.pushStack();
            if (instruction == '1') program.pushDouble(1);
            if (instruction == '+') program.pushOperand(Program::operandAdd);
            if (instruction == 'f') program.pushFunction({"f"});
        }
        // A malformed program answers 0 even when numbers were pushed.
        EXPECT_EQ(program.calculate(&handler), 0);
        EXPECT_THAT(reported.take(), ElementsAreArray(codes)) << instructions;
    }
}
