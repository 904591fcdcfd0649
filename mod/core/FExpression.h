#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <string>

#include "mod/core/FExpressionTree.h"
#include "mod/core/FObjectsHeap.h"

/// An arithmetic expression that is compiled once and then evaluated with live values. FExpressionTree.h has the
/// grammar. Not thread-safe. (Layout and animation have a language of their own.)
///
///     FExpression speed;
///     speed.variables.create()->setVariable("t", new FExpression::Variables::Variable<>([&] { return seconds; }));
///     if (speed.compile("9.8 * t")) show(speed.evaluate());
class FExpression {
public:
    /// The names that expressions may use. Several expressions may share one table.
    class Variables : public FObjectRef {
    public:
        class VariableBase : public FObjectRef {
        public:
            /// A closure's node type, and its function, whose context is this entry.
            const int type;
            const void* const function;

        protected:
            VariableBase(int type, const void* function) : type(type), function(function) {}
        };

        /// A value (no arguments) or a function. It is asked anew in every evaluation.
        template <std::same_as<double>... Args>
        class Variable : public VariableBase {
        public:
            static_assert(sizeof...(Args) <= FExpressionType::kMaxArguments);

            explicit Variable(std::function<double(Args...)> closure)
                : VariableBase(FExpressionType::kClosure + sizeof...(Args),
                               reinterpret_cast<const void*>(evaluateFunc)),
                  _closure(std::move(closure)) {}

            static double evaluateFunc(void* self, Args... arguments) {
                return static_cast<Variable*>(static_cast<VariableBase*>(self))->_closure(arguments...);
            }

        private:
            std::function<double(Args...)> _closure;
        };

        /// Holds `entry`, in place of any other of that name. Neither this nor clear() changes an expression that is
        /// already compiled: it keeps the entries that it was compiled with.
        void setVariable(const std::string& name, VariableBase* entry) { _entries[name] = entry; }
        void clear() { _entries.clear(); }

    private:
        friend class FExpression;

        /// `context` is the expression that is being compiled.
        static const void* _lookup(void* context, const char* name, int length, int* type, void** closureContext);

        std::map<std::string, FObjectWrapper<VariableBase>> _entries;
    };

    class LoopHandler {
    public:
        virtual ~LoopHandler() = default;
        /// `context` is a Variables::VariableBase.
        virtual void visit(void* context) = 0;
    };

    FExpression() = default;
    FExpression(const FExpression&) = delete;
    FExpression& operator=(const FExpression&) = delete;
    ~FExpression() { te_free(_tree); }

    /// Read by compile(). Without a table, every name is an error.
    FObjectWrapper<Variables> variables;

    /// Replaces the expression; after a failure there is none. Not from one of its own entries.
    bool compile(const std::string& text);
    /// 0 while there is no expression.
    double evaluate() const { return _tree ? te_eval(_tree) : 0; }
    /// Visits the entry of every name, in the order of the text.
    void enumerate(LoopHandler* handler) const;

private:
    static void _enumerate(const te_expr& node, LoopHandler& handler);

    te_expr* _tree = nullptr;
    /// What the tree's closures point to.
    FObjectsHeap<Variables::VariableBase> _usedEntries;
};
