// LayoutExpressionObject::_load: from a text to a postfix program. The only file that sees ANTLR.

#include <algorithm>
#include <charconv>
#include <exception>
#include <limits>
#include <string_view>

#include "LayoutExpressionBaseListener.h"
#include "LayoutExpressionLexer.h"
#include "LayoutExpressionParser.h"
#include "mod/ftarvo/layout/LayoutExpressionObject.h"
#include "mod/ftarvo/layout/LayoutExpressionReports.h"

namespace {

using Grammar = LayoutExpressionParser;
using Program = LayoutExpressionObject::StackOperations;
using Report = LayoutExpressionReport;

// The cap for INT tokens: 3000000000 counts as 2147483647. DOUBLE tokens are not capped.
constexpr double kLargestInteger = std::numeric_limits<int32_t>::max();

// Bounds the size, the powers and the nesting before ANTLR sees the text. Depth is what is open at
// one time, not the number of brackets: "(a)+(b)" reaches 1, "((a))" reaches 2.
bool isWithinLimits(std::string_view text) {
    if (text.size() > LayoutExpressionObject::kMaxTextBytes) return false;
    if (std::ranges::count(text, '^') > LayoutExpressionObject::kMaxPowers) return false;
    int depth = 0;
    for (const char character : text) {
        if (character == '(' && ++depth > LayoutExpressionObject::kMaxBracketDepth) return false;
        // A stray closing bracket must not take the depth below zero, or the brackets after it
        // would be undercounted: ")((" reaches 2, not 1. The stray itself is left for the parser
        // to judge.
        if (character == ')' && depth > 0) --depth;
    }
    return true;
}

/// The value of an INT or DOUBLE token, whatever the locale's decimal sign is.
double numberOf(antlr4::tree::TerminalNode* token) {
    const std::string text = token->getText();
    double value = 0;
    // On a result out of range, from_chars leaves `value` at 0 and does not tell too large from
    // too small. The first character that is not a zero decides: a digit, as in a 1 with 400
    // zeros, means infinity; the point, as in "0." with 400 zeros and a 1, means that 0 stands.
    // The search finds a character, because a text of nothing but zeros is in range.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool overflows = result.ec == std::errc::result_out_of_range && text[text.find_first_not_of('0')] != '.';
    return overflows ? std::numeric_limits<double>::infinity() : value;
}

// Splits a dotted name into its parts, in order: "parent.width" gives {"parent", "width"}.
LayoutExpressionObject::Path pathOf(Grammar::ObjectContext* object) {
    LayoutExpressionObject::Path path;
    for (antlr4::tree::TerminalNode* part : object->ID()) path.push_back(part->getText());
    return path;
}

/// Turns each complaint of the parser into an assertion.
class ErrorListener final : public antlr4::ANTLRErrorListener {
public:
    bool hasError() const { return _hasError; }

    void syntaxError(antlr4::Recognizer*, antlr4::Token*, size_t, size_t, const std::string&,
                     std::exception_ptr) override {
        _fail(Report::syntaxError);
    }
    // ANTLR can still parse a text after this notice and the two below, but here each of them
    // rejects the text just as a syntax error does.
    void reportAmbiguity(antlr4::Parser*, const antlr4::dfa::DFA&, size_t, size_t, bool, const antlrcpp::BitSet&,
                         antlr4::atn::ATNConfigSet*) override {
        _fail(Report::ambiguity);
    }
    void reportAttemptingFullContext(antlr4::Parser*, const antlr4::dfa::DFA&, size_t, size_t, const antlrcpp::BitSet&,
                                     antlr4::atn::ATNConfigSet*) override {
        _fail(Report::attemptingFullContext);
    }
    void reportContextSensitivity(antlr4::Parser*, const antlr4::dfa::DFA&, size_t, size_t, size_t,
                                  antlr4::atn::ATNConfigSet*) override {
        _fail(Report::contextSensitivity);
    }

private:
    // Does not stop the parser, so one text can report several times before compile() looks at the
    // flag.
    void _fail(Report code) {
        report(code);
        _hasError = true;
    }

    bool _hasError = false;
};

/// Writes the program while the parse tree is walked: a marker on the way into an operation, the operation itself on
/// the way out.
class ImplExpressionListener final : public LayoutExpressionBaseListener {
public:
    explicit ImplExpressionListener(Program& program) : _program(program) {}

    // The outermost marker. For "1 + 2" the program becomes: marker of the input, marker of the
    // sum, 1, 2, add. Operands come before their operation because a node is left only after its
    // children.
    void enterInput(Grammar::InputContext*) override { _program.pushStack(); }
    void enterPlusOrMinusPlus(Grammar::PlusOrMinusPlusContext*) override { _program.pushStack(); }
    void enterPlusOrMinusMinus(Grammar::PlusOrMinusMinusContext*) override { _program.pushStack(); }
    void enterMultOrDivMult(Grammar::MultOrDivMultContext*) override { _program.pushStack(); }
    void enterMultOrDivDiv(Grammar::MultOrDivDivContext*) override { _program.pushStack(); }
    void enterPower(Grammar::PowerContext*) override { _program.pushStack(); }
    void enterUnaryMinusAtom(Grammar::UnaryMinusAtomContext*) override { _program.pushStack(); }
    // No exitParams() matches this marker; exitAtomFunction() writes the call after the arguments.
    void enterParams(Grammar::ParamsContext*) override { _program.pushStack(); }

    void exitPlusOrMinusPlus(Grammar::PlusOrMinusPlusContext*) override { _program.pushOperand(Program::operandAdd); }
    void exitPlusOrMinusMinus(Grammar::PlusOrMinusMinusContext*) override { _program.pushOperand(Program::operandSub); }
    void exitMultOrDivMult(Grammar::MultOrDivMultContext*) override { _program.pushOperand(Program::operandMul); }
    void exitMultOrDivDiv(Grammar::MultOrDivDivContext*) override { _program.pushOperand(Program::operandDiv); }
    void exitPower(Grammar::PowerContext*) override { _program.pushOperand(Program::operandPow); }
    void exitUnaryMinusAtom(Grammar::UnaryMinusAtomContext*) override {
        _program.pushOperand(Program::operandUnaryMinus);
    }

    void exitAtomDouble(Grammar::AtomDoubleContext* atom) override { _program.pushDouble(numberOf(atom->DOUBLE())); }
    void exitAtomInt(Grammar::AtomIntContext* atom) override {
        // Also turns the infinity that numberOf() gives for a huge integer into the cap.
        _program.pushDouble(std::min(numberOf(atom->INT()), kLargestInteger));
    }
    void exitAtomObject(Grammar::AtomObjectContext* atom) override { _program.pushObject(pathOf(atom->object())); }
    void exitAtomFunction(Grammar::AtomFunctionContext* atom) override {
        // The whole path is kept, so a dotted function name is not refused here but when the
        // handler is asked to call it.
        _program.pushFunction(pathOf(atom->object()));
    }

private:
    Program& _program;
};

// Fills `program` only if the parser had no complaint; otherwise it stays as it was. The input,
// lexer, tokens and parser each refer to the one before, so their order of declaration matters.
// The parser owns the tree, which must therefore be walked before this returns.
bool compile(const std::string& text, Program& program) {
    ErrorListener errors;
    antlr4::ANTLRInputStream input(text);
    LayoutExpressionLexer lexer(&input);
    antlr4::CommonTokenStream tokens(&lexer);
    Grammar parser(&tokens);
    parser.addErrorListener(&errors);

    Grammar::InputContext* tree = parser.input();
    if (errors.hasError()) return false;

    ImplExpressionListener listener(program);
    antlr4::tree::ParseTreeWalker::DEFAULT.walk(&listener, tree);
    return true;
}

}  // namespace

// A text beyond the limits and an exception both end at the shared report below. A failed
// compile() returns directly, because its listener has already reported.
bool LayoutExpressionObject::_load() {
    try {
        if (isWithinLimits(_text)) return compile(_text, _program);
    } catch (const std::exception&) {
        // The runtime's input stream throws on invalid UTF-8, which is a syntax error like any other.
    }
    report(Report::syntaxError);
    return false;
}
