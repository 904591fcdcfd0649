#pragma once

#include <optional>

#include "mod/engine/Node.h"
#include "mod/ftarvo/layout/FAnimation.h"

/// Gathers what the items of an animation do to a node in one frame, so that each property is written once. Of two
/// values for one property the later counts. An item without an expression does nothing.
class FAnimatorStepProcessor {
public:
    explicit FAnimatorStepProcessor(engine::Node& node) : _node(node) {}
    virtual ~FAnimatorStepProcessor() = default;

    /// Takes the item's value `time` seconds (not negative) into its window.
    void step(const FAnimation::AnimationItem& item, double time);

    /// Takes the item's last sample. Its window seldom ends on a sample, so stepping to the end would stop short.
    void finish(const FAnimation::AnimationItem& item);

    void apply();

private:
    void _set(FAnimation::enAnimationType type, double value);

    engine::Node& _node;
    std::optional<engine::Vec2> _position;
    std::optional<engine::Size> _size;
    std::optional<engine::Vec2> _scale;
};
