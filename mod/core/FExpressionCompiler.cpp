// From an expression's text to its tree. FExpressionTree.h has the grammar.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

#include "mod/core/FExpressionTree.h"

namespace {

using Type = FExpressionType;

/// Parsing, evaluating and freeing all recurse, so the text must not decide how deep they go.
constexpr int kMaxLevels = 1000;

/// From the loosest binding to the tightest.
enum Precedence { List, Sum, Product, Power };

struct Operator {
    char symbol;
    Precedence precedence;
    double (*apply)(double, double);

    const void* address() const { return reinterpret_cast<const void*>(apply); }
};

constexpr Operator kOperators[] = {
    {',', List, [](double, double b) { return b; }},
    {'+', Sum, [](double a, double b) { return a + b; }},
    {'-', Sum, [](double a, double b) { return a - b; }},
    {'*', Product, [](double a, double b) { return a * b; }},
    {'/', Product, [](double a, double b) { return a / b; }},
    {'%', Product, ::fmod},
    {'^', Power, ::pow},
};

double negated(double a) {
    return -a;
}

const void* const kNegation = reinterpret_cast<const void*>(negated);

/// A subtree while it is built.
class Branch {
public:
    explicit Branch(const te_expr& leaf) : _node(new te_expr(leaf), te_free) {}

    static Branch pureCall(const void* function, int argumentCount) {
        te_expr node{};
        node.type = Type::kFunction + argumentCount + Type::kPure;
        node.function = function;
        return Branch(node);
    }

    int height() const { return _height; }
    te_expr* release() { return _node.release(); }

    void addArgument(Branch argument) {
        _height = std::max(_height, argument._height + 1);
        _node->parameters[_argumentCount++] = argument.release();
    }

    /// Makes a pure function of constants a constant. After its last argument has been added.
    void fold() {
        const auto isConstant = [](const te_expr* node) { return node->type == Type::kConstant; };
        if (Type::kindOf(_node->type) != Type::kFunction || !(_node->type & Type::kPure)) return;
        if (!std::all_of(_node->parameters, _node->parameters + _argumentCount, isConstant)) return;
        const double value = te_eval(_node.get());
        te_free_parameters(_node.get());
        _node->type = Type::kConstant;
        _node->value = value;
        _height = 1;
    }

private:
    std::unique_ptr<te_expr, void (*)(te_expr*)> _node;
    int _argumentCount = 0;
    int _height = 1;
};

struct SyntaxError {};

/// Throws SyntaxError at the first token that does not fit.
class Compiler {
public:
    Compiler(const char* text, FExpressionLookup lookup, void* context)
        : _next(text), _lookup(lookup), _context(context) {}

    te_expr* compile() {
        _advance();
        Branch tree = _operations(List);
        if (_token != kEnd) throw SyntaxError();
        return tree.release();
    }

    /// The first character that has not been read.
    const char* next() const { return _next; }

private:
    /// Any other token is one character, and stands for itself.
    static constexpr int kEnd = 0;
    static constexpr int kOperand = 256;

    void _advance() {
        _next += std::strspn(_next, " \t\r\n");
        const char first = *_next;
        if ((first >= '0' && first <= '9') || first == '.') return _readNumber();
        if (first >= 'a' && first <= 'z') return _readName();
        _token = static_cast<unsigned char>(first);
        if (_token != kEnd) ++_next;
    }

    void _readNumber() {
        char* end = nullptr;
        _operand = {};
        _operand.type = Type::kConstant;
        _operand.value = std::strtod(_next, &end);
        const bool isLoneDot = end == _next;
        _token = isLoneDot ? '.' : kOperand;
        _next = isLoneDot ? end + 1 : end;
    }

    void _readName() {
        const int length = static_cast<int>(std::strspn(_next, "abcdefghijklmnopqrstuvwxyz0123456789_."));
        const char* name = std::exchange(_next, _next + length);
        _operand = {};
        const void* address = _lookup ? _lookup(_context, name, length, &_operand.type, &_operand.context) : nullptr;
        if (address && Type::isCall(_operand.type)) {
            _operand.function = address;
        } else if (address && Type::kindOf(_operand.type) == Type::kVariable) {
            _operand.bound = static_cast<const double*>(address);
        } else {
            throw SyntaxError();
        }
        _token = kOperand;
    }

    bool _accept(char symbol) {
        if (_token != symbol) return false;
        _advance();
        return true;
    }

    void _expect(char symbol) {
        if (!_accept(symbol)) throw SyntaxError();
    }

    /// Operands joined by the operators that bind at least as tightly as `loosest`.
    Branch _operations(int loosest) {
        Branch left = _signed();
        for (;;) {
            const auto* found = std::ranges::find(kOperators, _token, &Operator::symbol);
            if (found == std::end(kOperators) || found->precedence < loosest) return left;
            _advance();
            Branch call = Branch::pureCall(found->address(), 2);
            call.addArgument(std::move(left));
            call.addArgument(_operations(found->precedence + 1));
            left = _completed(std::move(call));
        }
    }

    Branch _signed() {
        bool isNegative = false;
        for (; _token == '+' || _token == '-'; _advance()) isNegative ^= _token == '-';
        if (++_depth > kMaxLevels) throw SyntaxError();
        Branch base = _base();
        --_depth;
        if (!isNegative) return base;
        Branch negation = Branch::pureCall(kNegation, 1);
        negation.addArgument(std::move(base));
        return _completed(std::move(negation));
    }

    Branch _base() {
        if (_accept('(')) {
            Branch inside = _operations(List);
            _expect(')');
            return inside;
        }
        if (_token != kOperand) throw SyntaxError();
        const int type = _operand.type;
        Branch operand(_operand);
        _advance();
        if (Type::isCall(type)) _readArguments(operand, Type::argumentCountOf(type));
        return _completed(std::move(operand));
    }

    void _readArguments(Branch& call, int count) {
        if (count == 0) {
            if (_accept('(')) _expect(')');
        } else if (count == 1) {
            call.addArgument(_signed());
        } else {
            for (int i = 0; i < count; ++i) {
                _expect(i == 0 ? '(' : ',');
                call.addArgument(_operations(Sum));
            }
            _expect(')');
        }
    }

    static Branch _completed(Branch branch) {
        branch.fold();
        if (branch.height() > kMaxLevels) throw SyntaxError();
        return branch;
    }

    const char* _next;
    FExpressionLookup _lookup;
    void* _context;
    int _token = kEnd;
    /// The number or the name, while the token is kOperand.
    te_expr _operand{};
    int _depth = 0;
};

}  // namespace

te_expr* te_compile(const char* text, FExpressionLookup lookup, void* context, int* error) {
    Compiler compiler(text, lookup, context);
    te_expr* tree = nullptr;
    int place = 0;
    try {
        tree = compiler.compile();
    } catch (const SyntaxError&) {
        place = std::max(static_cast<int>(compiler.next() - text), 1);
    }
    if (error) *error = place;
    return tree;
}

char te_operand(const void* function) {
    if (function == kNegation) return '-';
    const auto* found = std::ranges::find(kOperators, function, &Operator::address);
    return found == std::end(kOperators) ? '\0' : found->symbol;
}
