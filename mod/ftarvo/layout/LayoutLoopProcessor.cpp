/*
 * Answers lookups from two caches, the safe area and an index of named children, both filled on
 * first use and not refreshed. The index views the nodes' names instead of copying them, so names
 * and children should stay as they are during a pass.
 */
#include "mod/ftarvo/layout/LayoutLoopProcessor.h"

#include "mod/engine/Node.h"
#include "mod/ftarvo/FPlatform.h"
#include "mod/ftarvo/layout/FLayout5Reports.h"

namespace {
constexpr int kUnknownInset = 39;
}

const std::unordered_map<std::string_view, float vec4_t<float>::*> LayoutLoopProcessor::gGetters = {
    {"left", &vec4_t<float>::x},
    {"bottom", &vec4_t<float>::y},
    {"right", &vec4_t<float>::w},
    {"top", &vec4_t<float>::h},
};

const vec4_t<float>& LayoutLoopProcessor::getSafeArea() {
    if (!_safeArea) _safeArea = FPlatform::getSafeArea();
    return *_safeArea;
}

float LayoutLoopProcessor::safeAreaOf(const std::string& name) {
    const auto getter = gGetters.find(name);
    if (getter != gGetters.end()) return getSafeArea().*getter->second;
    reportLayout5(kUnknownInset);
    return 0;
}

engine::Node* LayoutLoopProcessor::childNamed(engine::Node* parent, const std::string& name,
                                              const engine::Node* except) {
    // Inserts an entry even for a parent without named children, so it is not scanned again.
    const auto [entry, isNew] = _namedNodes.try_emplace(parent);
    NamedNodes& namedNodes = entry->second;
    if (isNew) {
        for (engine::Node* child : parent->children()) {
            if (child->nodeName.empty()) continue;
            Namesakes& namesakes = namedNodes[child->nodeName];
            // Of three children named `row`, the first two are kept and the third is dropped: only
            // one node can be excluded, so two suffice.
            if (!namesakes.second) (namesakes.first ? namesakes.second : namesakes.first) = child;
        }
    }

    const auto found = namedNodes.find(name);
    if (found == namedNodes.end()) return nullptr;
    // When the only child of that name is `except`, `second` is null, and so is the answer.
    return found->second.first != except ? found->second.first : found->second.second;
}
