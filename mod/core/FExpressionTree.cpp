#include "mod/core/FExpressionTree.h"

#include <array>
#include <cstdio>
#include <limits>
#include <span>
#include <utility>

namespace {

using Type = FExpressionType;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

std::span<te_expr* const> parametersOf(const te_expr& node) {
    return std::span(node.parameters).first(Type::argumentCountOf(node.type));
}

template <size_t>
using Argument = double;

template <size_t... Index>
double callWith(const te_expr& node, std::index_sequence<Index...>) {
    // Braces, unlike a call's brackets, evaluate from left to right.
    [[maybe_unused]] const std::array<double, sizeof...(Index)> values{te_eval(node.parameters[Index])...};
    void* const address = const_cast<void*>(node.function);
    if (Type::kindOf(node.type) == Type::kClosure) {
        return reinterpret_cast<double (*)(void*, Argument<Index>...)>(address)(node.context, values[Index]...);
    }
    return reinterpret_cast<double (*)(Argument<Index>...)>(address)(values[Index]...);
}

/// By the number of arguments.
constexpr auto kCallers = []<size_t... Count>(std::index_sequence<Count...>) {
    return std::array{+[](const te_expr& node) { return callWith(node, std::make_index_sequence<Count>()); }...};
}
(std::make_index_sequence<Type::kMaxArguments + 1>());

void printIndented(const te_expr& node, int depth) {
    std::printf("%*s", depth, "");
    if (Type::kindOf(node.type) == Type::kConstant) {
        std::printf("%f\n", node.value);
    } else if (Type::kindOf(node.type) == Type::kVariable) {
        std::printf("bound %p\n", static_cast<const void*>(node.bound));
    } else {
        std::printf("f%d", Type::argumentCountOf(node.type));
        for (const te_expr* parameter : parametersOf(node)) std::printf(" %p", static_cast<const void*>(parameter));
        std::printf("\n");
        for (const te_expr* parameter : parametersOf(node)) printIndented(*parameter, depth + 1);
    }
}

}  // namespace

double te_eval(const te_expr* tree) {
    if (!tree) return kNaN;
    if (Type::kindOf(tree->type) == Type::kConstant) return tree->value;
    if (Type::kindOf(tree->type) == Type::kVariable) return *tree->bound;
    return Type::isCall(tree->type) ? kCallers[Type::argumentCountOf(tree->type)](*tree) : kNaN;
}

void te_free(te_expr* tree) {
    te_free_parameters(tree);
    delete tree;
}

void te_free_parameters(te_expr* tree) {
    if (!tree) return;
    for (int i = 0; i < Type::argumentCountOf(tree->type); ++i) te_free(std::exchange(tree->parameters[i], nullptr));
}

double te_interp(const char* text, int* error) {
    te_expr* tree = te_compile(text, nullptr, nullptr, error);
    const double value = te_eval(tree);
    te_free(tree);
    return value;
}

void te_print(const te_expr* tree) {
    if (tree) printIndented(*tree, 0);
}
