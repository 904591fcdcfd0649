#include <gmock/gmock.h>

#include <cmath>
#include <memory>

#include "mod/core/FExpression.h"

namespace {

using Type = FExpressionType;
using Tree = std::unique_ptr<te_expr, decltype(&te_free)>;
template <class... Args>
using Variable = FExpression::Variables::Variable<Args...>;

double gX = 0;

double digits(double a, double b, double c, double d, double e, double f, double g) {
    return (((((a * 10 + b) * 10 + c) * 10 + d) * 10 + e) * 10 + f) * 10 + g;
}

double half(double a) {
    return a / 2;
}

/// The variable "x", and the functions "digits" (pure) and "half" (not).
const void* lookUp(void*, const char* start, int length, int* type, void**) {
    const std::string_view name(start, length);
    *type = name == "x" ? Type::kVariable : name == "half" ? Type::kFunction + 1 : Type::kFunction + 7 + Type::kPure;
    if (name == "x") return &gX;
    if (name == "half") return reinterpret_cast<const void*>(half);
    return name == "digits" ? reinterpret_cast<const void*>(digits) : nullptr;
}

Tree compile(const std::string& text, int* error = nullptr) {
    return {te_compile(text.c_str(), lookUp, nullptr, error), te_free};
}

std::string repeated(const std::string& text, int times) {
    std::string result;
    while (times-- > 0) result += text;
    return result;
}

}  // namespace

TEST(ExpressionTree, FollowsTheGrammar) {
    const std::pair<const char*, double> cases[] = {
        {"1+2*3", 7},
        {"(1+2)*3", 9},
        {"8-3-2", 3},
        {"8/4/2", 1},
        {"2*7%4", 2},
        {"-2^2", 4},
        {"2^3^2", 64},
        {"2*3^2", 18},
        {"2^-1", 0.5},
        {"1-+-x", 5},
        {"(1,2)", 2},
        {"1,2+x", 6},
        {" .5e1\t*\r\nx ", 20},
        {"1/0", INFINITY},
        {"half 6+1", 4},
        {"half x^2", 4},
        {"half -x", -2},
        {"half(1,x+2)", 3},
        {"digits(1,2,3,x,(0,5),2*3,7)", 1234567},
    };
    for (const auto& [text, value] : cases) {
        int error = -1;
        gX = 0;
        const Tree tree = compile(text, &error);
        gX = 4;
        EXPECT_EQ(te_eval(tree.get()), value) << text;
        EXPECT_EQ(error, 0) << text;
    }
    EXPECT_EQ(te_interp("7%3", nullptr), 1);
    EXPECT_TRUE(std::isnan(te_interp("1+", nullptr)));
    EXPECT_TRUE(std::isnan(te_interp("x", nullptr)));
}

TEST(ExpressionTree, RefusesBadTextAndSaysWhere) {
    const std::pair<const char*, int> cases[] = {
        {"", 1},
        {"1+", 2},
        {"1+nope*2", 6},
        {"X", 1},
        {"x+.", 3},
        {"x 22 3", 4},
        {"(x+1", 4},
        {"x)+1", 2},
        {"()", 2},
        {"x*\xc3\xa9", 3},
        {"half", 4},
        {"x(1)", 2},
        {"digits 1", 8},
        {"digits(x,2)+1", 11},
        {"digits(1,2,3,4,5,6,x,8)", 21},
    };
    for (const auto& [text, place] : cases) {
        int error = 0;
        EXPECT_FALSE(compile(text, &error)) << text;
        EXPECT_EQ(error, place) << text;
    }
    for (const char* level : {"(", "half ", "x+"}) EXPECT_FALSE(compile(repeated(level, 200000) + "x")) << level;
    EXPECT_EQ(te_interp((repeated("1+", 200000) + "1").c_str(), nullptr), 200001);
}

TEST(ExpressionTree, FoldsPureCallsOfConstantsAndNamesItsOperators) {
    const Tree tree = compile("x - half(1 + digits(0,0,0,0,0,0,2))");
    testing::internal::CaptureStdout();
    te_print(tree.get());
    EXPECT_THAT(testing::internal::GetCapturedStdout(),
                testing::MatchesRegex("f2 0x\\w+ 0x\\w+\n bound 0x\\w+\n f1 0x\\w+\n  3.000000\n"));

    for (const char symbol : std::string("+-*/%^,")) {
        EXPECT_EQ(te_operand(compile({'x', symbol, '2'})->function), symbol);
    }
    EXPECT_EQ(te_operand(compile("-x")->function), '-');
    EXPECT_EQ(te_operand(compile("half x")->function), 0);
}

TEST(Expression, ReadsLiveValuesAndListsItsEntries) {
    FExpression expression;
    EXPECT_EQ(expression.evaluate(), 0);
    EXPECT_FALSE(expression.compile("t"));

    double ticks = 0;
    auto* time = new Variable<>([&] { return ++ticks; });
    auto* less = new Variable<double, double>([](double a, double b) { return a - b; });
    expression.variables.create()->setVariable("node.t_1", time);
    expression.variables->setVariable("less", less);
    ASSERT_TRUE(expression.compile("2 * less(10 * node.t_1, node.t_1())"));
    EXPECT_EQ(expression.evaluate(), 2 * (10 - 2));
    EXPECT_EQ(expression.evaluate(), 2 * (30 - 4));

    struct Collector : FExpression::LoopHandler {
        std::vector<void*> entries;
        void visit(void* context) override { entries.push_back(context); }
    } collector;
    expression.enumerate(&collector);
    EXPECT_THAT(collector.entries, testing::ElementsAre(less, time, time));

    EXPECT_FALSE(expression.compile("node"));
    EXPECT_EQ(expression.evaluate(), 0);
}

TEST(Expression, KeepsItsEntriesUntilItIsCompiledAgain) {
    const auto value = std::make_shared<double>(1);
    FExpression expression;
    expression.variables.create()->setVariable("a", new Variable<>([value] { return *value; }));
    ASSERT_TRUE(expression.compile("a"));

    expression.variables->setVariable("a", new Variable<>([] { return 2.0; }));
    ASSERT_EQ(value.use_count(), 2);
    EXPECT_EQ(expression.evaluate(), 1);

    ASSERT_TRUE(expression.compile("a"));
    EXPECT_EQ(value.use_count(), 1);
    expression.variables->clear();
    expression.variables.clear();
    EXPECT_EQ(expression.evaluate(), 2);
}
