#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "mod/core/FHeap.h"
#include "mod/core/FObjectRef.h"

/// A compiled expression of the language in LayoutExpression.g4, such as `max(title.right, 100) + parent.width / 2`.
///
/// A text is compiled once and the result, which never changes, is shared for the life of the process. The language
/// has no names or functions of its own: the IHandler given to calculate() supplies them. Main thread only.
class LayoutExpressionObject : public FObjectRef {
public:
    /// The parts of a dotted name, in source order.
    using Path = std::vector<std::string>;
    using Arguments = FHeap<double, FReferencerNone>;

    /// Brackets and powers nest, which costs the parser stack and much time, so texts beyond these limits are refused.
    static constexpr size_t kMaxTextBytes = 1024;
    static constexpr int kMaxBracketDepth = 24;
    static constexpr int kMaxPowers = 24;

    /// Gives names and calls their values. It sees every occurrence, left to right, each argument before its call.
    class IHandler {
    public:
        virtual ~IHandler() = default;
        virtual double get(const Path& path) = 0;
        /// Told of one name by lookDependencies().
        virtual void onObject(const Path& path) = 0;
        virtual double callFunction(const Path& path, const Arguments& args) = 0;
    };

    /// One instruction of a program.
    struct StackValue {
        using UnaryOperator = double (*)(double);
        using BinaryOperator = double (*)(double, double);
        /// A marker opens the operands of one operator or call.
        enum class enType { marker, unaryOperator, binaryOperator, number, object, function };

        enType type = enType::marker;
        UnaryOperator unary = nullptr;
        BinaryOperator binary = nullptr;
        double number = 0;
        Path path = {};
    };

    /// A program in postfix order: `a + 2` is marker, marker, a, 2, add. The first marker stands for the whole text.
    class StackOperations {
    public:
        static double operandAdd(double left, double right);
        static double operandSub(double left, double right);
        static double operandMul(double left, double right);
        static double operandDiv(double left, double right);
        static double operandPow(double left, double right);
        static double operandUnaryMinus(double value);

        void pushStack();
        void pushOperand(StackValue::UnaryOperator unary);
        void pushOperand(StackValue::BinaryOperator binary);
        void pushDouble(double value);
        void pushObject(Path path);
        void pushFunction(Path path);

        /// A malformed program reports an assertion and gives 0.
        double calculate(IHandler* handler) const;
        void walkObjects(IHandler* handler) const;

    private:
        /// A marker or a number met or made while the program runs.
        struct Operand {
            StackValue::enType type;
            double number;
        };
        using Stack = std::vector<Operand>;

        /// Whether the stack ends in a marker and `count` operands of `type`; reports an assertion when it does not.
        static bool assertOperands(const Stack& stack, size_t count, StackValue::enType type);
        static bool _applyOperator(const StackValue& operation, Stack& stack);
        static void _applyFunction(const Path& path, Stack& stack, IHandler* handler);

        std::vector<StackValue> _values;
    };

    /// The shared expression for exactly this text. Null when the text is empty, and, after assertions, when it does
    /// not compile. Never throws.
    static LayoutExpressionObject* objectFor(const std::string& text);

    const std::string& text() const { return _text; }

    /// Plain IEEE arithmetic: dividing by zero gives an infinity or a NaN. A null handler reports an assertion, and
    /// names and calls then count as 0.
    double calculate(IHandler* handler) const { return _program.calculate(handler); }

    /// Calls the handler's onObject() for each occurrence of a name. The names of functions are left out.
    void lookDependencies(IHandler* handler) const { _program.walkObjects(handler); }

private:
    explicit LayoutExpressionObject(std::string text) : _text(std::move(text)) {}

    /// Parses the text and fills the program; false when the text is not an expression.
    bool _load();

    std::string _text;
    StackOperations _program;
};
