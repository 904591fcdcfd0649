#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "mod/core/FVec.h"

namespace engine {
class Node;
}

/// What one pass of an FLayoutRoot looks up once and then remembers. It does not outlive the pass.
class LayoutLoopProcessor {
public:
    virtual ~LayoutLoopProcessor() = default;

    /// The left, bottom, right and top insets of the screen's safe area, in points.
    const vec4_t<float>& getSafeArea();

    /// The inset "left", "right", "top" or "bottom". Any other name reports an assertion and gives 0.
    float safeAreaOf(const std::string& name);

    /// The first child of `parent` with this prefab name, other than `except`; null when there is none.
    engine::Node* childNamed(engine::Node* parent, const std::string& name, const engine::Node* except);

private:
    /// The second of a name is the answer when the first asks for a sibling.
    struct Namesakes {
        engine::Node* first = nullptr;
        engine::Node* second = nullptr;
    };
    using NamedNodes = std::unordered_map<std::string_view, Namesakes>;

    static const std::unordered_map<std::string_view, float vec4_t<float>::*> gGetters;

    std::optional<vec4_t<float>> _safeArea;
    /// By parent, so that the rows of a long list share one index of their siblings.
    std::unordered_map<const engine::Node*, NamedNodes> _namedNodes;
};
