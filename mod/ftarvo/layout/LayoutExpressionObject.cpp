/*
 * Compiles a text on its first request and keeps the object in a function-local cache for later
 * ones.
 */
#include "mod/ftarvo/layout/LayoutExpressionObject.h"

#include <unordered_map>

#include "mod/core/FObjectWrapper.h"
#include "mod/ftarvo/layout/LayoutExpressionReports.h"

LayoutExpressionObject* LayoutExpressionObject::objectFor(const std::string& text) {
    static std::unordered_map<std::string, FObjectWrapper<LayoutExpressionObject>> cache;

    if (text.empty()) return nullptr;
    if (const auto cached = cache.find(text); cached != cache.end()) return cached->second;

    const FObjectWrapper<LayoutExpressionObject> object(new LayoutExpressionObject(text));
    // A failed text is not cached, so asking for it again compiles and reports again.
    if (!object->_load()) {
        report(LayoutExpressionReport::notCompiled);
        return nullptr;
    }
    return cache.emplace(text, object).first->second;
}
