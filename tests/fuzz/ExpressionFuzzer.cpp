// The core library's expression evaluator.

#include "mod/core/FExpression.h"
#include "tests/fuzz/FuzzTarget.h"

namespace {

using Variables = FExpression::Variables;

int gCalls = 0;

// The number of Args is the number of arguments that the name takes. With none the result is 1.5,
// and g(1, 2) gives 4.5.
template <class... Args>
void defineSum(Variables& variables, const char* name) {
    variables.setVariable(name, new Variables::Variable<Args...>([](Args... arguments) {
                              ++gCalls;
                              return (arguments + ... + 1.5);
                          }));
}

struct NameCounter : FExpression::LoopHandler {
    void visit(void*) override { ++names; }

    int names = 0;
};

}  // namespace

std::vector<std::string> fuzz::setUp() {
    const int depth = 990;
    std::string sum = "t";
    for (int i = 0; i < depth; ++i) sum += "+t";
    return {"-2^2 + (1, .5e3) % 7 / node.x()", "f g(t, 2) * h(1, -+t, 0x10)", sum,
            std::string(depth, '(') + 't' + std::string(depth, ')')};
}

void fuzz::run(std::string_view input) {
    FExpression expression;
    Variables& variables = *expression.variables.create();
    defineSum(variables, "t");
    defineSum(variables, "node.x");
    defineSum<double>(variables, "f");
    defineSum<double, double>(variables, "g");
    defineSum<double, double, double>(variables, "h");

    const std::string text(input);
    // Reset before compiling, so that a call made while compiling would upset the count below.
    gCalls = 0;
    const bool isCompiled = expression.compile(text);
    // The compiled expression has to evaluate without the table that it was compiled with.
    variables.clear();
    expression.evaluate();
    NameCounter counter;
    expression.enumerate(&counter);
    require(counter.names == gCalls, "each name is asked once in an evaluation, and never while compiling");

    int error = 0;
    // Gets no table of names, so "1+1" succeeds here while "t+1" fails.
    te_interp(text.c_str(), &error);
    if (isCompiled) require((error == 0) == (counter.names == 0), "only a text with names needs a table");
}
