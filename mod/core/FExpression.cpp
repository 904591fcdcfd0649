#include "mod/core/FExpression.h"

const void* FExpression::Variables::_lookup(void* context, const char* name, int length, int* type,
                                            void** closureContext) {
    FExpression& expression = *static_cast<FExpression*>(context);
    if (!expression.variables) return nullptr;
    const auto& entries = expression.variables->_entries;
    const auto found = entries.find(std::string(name, length));
    VariableBase* entry = found == entries.end() ? nullptr : found->second.get();
    if (!entry) return nullptr;

    expression._usedEntries.add(entry);
    *closureContext = entry;
    *type = entry->type;
    return entry->function;
}

bool FExpression::compile(const std::string& text) {
    te_free(std::exchange(_tree, nullptr));
    _usedEntries.clear();
    _tree = te_compile(text.c_str(), Variables::_lookup, this, nullptr);
    if (!_tree) _usedEntries.clear();
    return _tree != nullptr;
}

void FExpression::enumerate(LoopHandler* handler) const {
    if (_tree && handler) _enumerate(*_tree, *handler);
}

void FExpression::_enumerate(const te_expr& node, LoopHandler& handler) {
    if (FExpressionType::kindOf(node.type) == FExpressionType::kClosure) handler.visit(node.context);
    for (int i = 0; i < FExpressionType::argumentCountOf(node.type); ++i) _enumerate(*node.parameters[i], handler);
}
