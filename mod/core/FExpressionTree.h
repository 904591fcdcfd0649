#pragma once

// The C interface under FExpression: text in, a tree out, and the tree's value.
//
//     list    = expr {"," expr}                    the value of the last
//     expr    = term {("+" | "-") term}
//     term    = factor {("*" | "/" | "%") factor}
//     factor  = power {"^" power}                  from the left: 2^3^2 is 64
//     power   = {"+" | "-"} base                   so -2^2 is 4
//     base    = number | variable | "(" list ")"
//             | function0 ["(" ")"] | function1 power | functionN "(" expr {"," expr} ")"
//
// A name is a lower-case letter and then any of a-z, 0-9, "_" and ".". No name is built in. There is no shared state,
// so any thread may work on a tree of its own.

/// A node's type is one of the first four, plus the number of arguments for a function or a closure, and perhaps the
/// flag.
struct FExpressionType {
    static constexpr int kVariable = 0;
    static constexpr int kConstant = 1;
    /// double (*)(double...)
    static constexpr int kFunction = 8;
    /// double (*)(void* context, double...)
    static constexpr int kClosure = 16;
    /// The function's value follows from its arguments alone, so a call with constants is made once, while compiling.
    /// It has no effect on a closure.
    static constexpr int kPure = 32;

    static constexpr int kMaxArguments = 7;

    /// Without the number of arguments and the flag. For a type that is not valid, none of the four.
    static constexpr int kindOf(int type) {
        const int plain = type & ~kPure;
        return plain >= kFunction ? plain & ~kMaxArguments : plain;
    }
    static constexpr bool isCall(int type) { return kindOf(type) == kFunction || kindOf(type) == kClosure; }
    static constexpr int argumentCountOf(int type) { return isCall(type) ? type & kMaxArguments : 0; }
};

extern "C" {

/// A node, which owns its parameters.
struct te_expr {
    int type;
    union {
        double value;
        const double* bound;
        const void* function;
    };
    te_expr* parameters[FExpressionType::kMaxArguments];
    /// A closure's first argument.
    void* context;
};

/// Resolves the first `length` characters of `name`. It answers the address of a double or of a function and sets
/// `type`, and for a closure also `closureContext`; or it answers null. What it gives must outlive the tree.
using FExpressionLookup = const void* (*)(void* context, const char* name, int length, int* type,
                                          void** closureContext);

/// A new tree for te_free, or null when the text is unsound or more than 1,000 levels deep. `lookup` and `error` may be
/// null. `error` gets 0 on success, and otherwise the place (from 1) of the last character read: the end of the token
/// that did not fit.
te_expr* te_compile(const char* text, FExpressionLookup lookup, void* context, int* error);

/// NaN for null and for a node whose type is not valid.
double te_eval(const te_expr* tree);

/// Frees a tree, or only what is below its root. Both take null.
void te_free(te_expr* tree);
void te_free_parameters(te_expr* tree);

/// The value of a text without names; NaN when it does not compile.
double te_interp(const char* text, int* error);

/// Writes the tree to standard output, a node a line.
void te_print(const te_expr* tree);

/// The character of the operator that a node's `function` stands for ('-' for negation too); 0 for other functions.
char te_operand(const void* function);
}
