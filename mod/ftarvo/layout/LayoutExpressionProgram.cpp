// LayoutExpressionObject::StackOperations: building a postfix program and running it.

#include <cmath>

#include "mod/ftarvo/layout/LayoutExpressionObject.h"
#include "mod/ftarvo/layout/LayoutExpressionReports.h"

using Program = LayoutExpressionObject::StackOperations;
using Report = LayoutExpressionReport;
using Type = LayoutExpressionObject::StackValue::enType;

double Program::operandAdd(double left, double right) {
    return left + right;
}

double Program::operandSub(double left, double right) {
    return left - right;
}

double Program::operandMul(double left, double right) {
    return left * right;
}

double Program::operandDiv(double left, double right) {
    return left / right;
}

double Program::operandPow(double left, double right) {
    return std::pow(left, right);
}

double Program::operandUnaryMinus(double value) {
    return -value;
}

// Has to be pushed before the operands it opens, and once at the very start for the whole text;
// the operator or call itself follows its operands.
void Program::pushStack() {
    _values.push_back({.type = Type::marker});
}

void Program::pushOperand(StackValue::UnaryOperator unary) {
    _values.push_back({.type = Type::unaryOperator, .unary = unary});
}

void Program::pushOperand(StackValue::BinaryOperator binary) {
    _values.push_back({.type = Type::binaryOperator, .binary = binary});
}

void Program::pushDouble(double value) {
    _values.push_back({.type = Type::number, .number = value});
}

void Program::pushObject(Path path) {
    _values.push_back({.type = Type::object, .path = std::move(path)});
}

void Program::pushFunction(Path path) {
    _values.push_back({.type = Type::function, .path = std::move(path)});
}

// Runs the program on a local stack. For `a + 2` with a = 5 the stack grows to marker, marker, 5,
// 2; the addition replaces the inner marker and both numbers by 7, and the 7 on the remaining
// marker is the result. A null handler is reported once here, and the run goes on.
double Program::calculate(IHandler* handler) const {
    if (!handler) report(Report::calculationWithoutHandler, "handler");

    // Not kept between calls: a handler may start another calculation.
    Stack stack;
    // An instruction adds at most one entry, so the stack never outgrows this.
    stack.reserve(_values.size());
    for (const StackValue& value : _values) {
        switch (value.type) {
            case Type::marker:
            case Type::number: stack.push_back({value.type, value.number}); break;
            case Type::object: stack.push_back({Type::number, handler ? handler->get(value.path) : 0}); break;
            case Type::function: _applyFunction(value.path, stack, handler); break;
            case Type::unaryOperator:
            case Type::binaryOperator:
                // A failed operator leaves its operands in place, so the run ends here instead of
                // building on them.
                if (!_applyOperator(value, stack)) return 0;
                break;
        }
    }
    if (assertOperands(stack, 1, Type::number)) return stack.back().number;
    report(Report::noResult);
    return 0;
}

// Scans the instructions without running them, so no values are needed and nothing is called but
// onObject().
void Program::walkObjects(IHandler* handler) const {
    if (!handler) return report(Report::walkWithoutHandler, "handler");
    for (const StackValue& value : _values) {
        if (value.type == Type::object) handler->onObject(value.path);
    }
}

// Depth counts down from the top. For a binary operator, depths 0 and 1 must be numbers and depth
// 2 a marker. The first mismatch is reported and ends the check.
bool Program::assertOperands(const Stack& stack, size_t count, Type type) {
    const auto holds = [&stack](size_t depth, Type expected, Report missing, Report wrongType) {
        const bool exists = depth < stack.size();
        // `exists` is tested first, because the unsigned subtraction would wrap around for a depth
        // beyond the stack.
        if (exists && stack[stack.size() - 1 - depth].type == expected) return true;
        report(exists ? wrongType : missing);
        return false;
    };
    for (size_t depth = 0; depth < count; ++depth) {
        if (!holds(depth, type, Report::operandMissing, Report::operandOfWrongType)) return false;
    }
    return holds(count, Type::marker, Report::markerMissing, Report::markerOfWrongType);
}

bool Program::_applyOperator(const StackValue& operation, Stack& stack) {
    const bool isUnary = operation.type == Type::unaryOperator;
    const size_t count = isUnary ? 1 : 2;
    if (!assertOperands(stack, count, Type::number)) return false;

    // The left operand was pushed first, so it is `operands[0]`: for `7 - 2` that is 7.
    const auto operands = stack.end() - static_cast<ptrdiff_t>(count);
    const double result =
        isUnary ? operation.unary(operands[0].number) : operation.binary(operands[0].number, operands[1].number);
    stack.erase(operands, stack.end());
    // What is left on top is the marker that was checked above; the result overwrites it and so
    // becomes an operand of the enclosing operator or call.
    stack.back() = {Type::number, result};
    return true;
}

// A call has no fixed count, so it takes everything down to the nearest marker. Nested operators
// and calls have already turned their own markers into numbers, so that marker is this call's.
// `max(3, 7)` pops 7, then 3, and the reversal restores source order. A call without arguments
// passes an empty list.
void Program::_applyFunction(const Path& path, Stack& stack, IHandler* handler) {
    Arguments args;
    for (; !stack.empty() && stack.back().type != Type::marker; stack.pop_back()) args.add(stack.back().number);
    args.reverse();

    if (stack.empty()) {
        // Only reported: the call is still made, with all that was on the stack.
        report(Report::callWithoutMarker);
    } else {
        stack.pop_back();
    }
    stack.push_back({Type::number, handler ? handler->callFunction(path, args) : 0});
}
