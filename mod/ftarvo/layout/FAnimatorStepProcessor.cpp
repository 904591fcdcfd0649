/*
 * Converts a time within a window into a value and holds it back until apply(), which writes just
 * the properties that were touched. step() and finish() both end in _set(), where a later value
 * replaces an earlier one. An instance serves one frame, since nothing clears what it has
 * gathered.
 */
#include "mod/ftarvo/layout/FAnimatorStepProcessor.h"

#include <cmath>

#include "mod/ftarvo/layout/FAnimatorReports.h"

namespace {

/// The frame's value of a property, which starts as the node's, so that animating x keeps y.
template <class T>
T& touch(std::optional<T>& pending, const T& current) {
    // The node is read on the first touch. A second item then builds on the pending value, so
    // sizeX and sizeY in one frame both survive.
    return pending ? *pending : pending.emplace(current);
}

}  // namespace

void FAnimatorStepProcessor::step(const FAnimation::AnimationItem& item, double time) {
    if (item.expression.values.isEmpty()) return;

    const double samples = time * FAnimation::kSamplesPerSecond;
    // For 0.125 s, 7.5 samples split into index 7 and fraction 0.5, halfway between samples 7 and
    // 8.
    const double index = std::floor(samples);
    const double fraction = samples - index;
    if (!(fraction >= 0 && fraction < 1)) report(FAnimatorReport::fractionOutOfRange, "d >= 0.0 && d < 1.0");
    _set(item.type, item.expression.getValue(static_cast<long long>(index), fraction));
}

void FAnimatorStepProcessor::finish(const FAnimation::AnimationItem& item) {
    if (!item.expression.values.isEmpty()) _set(item.type, item.expression.lastValue());
}

void FAnimatorStepProcessor::apply() {
    if (_position) _node.setPosition(*_position);
    if (_size) _node.setContentSize(*_size);
    if (_scale) _node.setScale(_scale->x, _scale->y);
}

void FAnimatorStepProcessor::_set(FAnimation::enAnimationType type, double value) {
    const auto number = static_cast<float>(value);
    const engine::Vec2 scale(_node.scaleX(), _node.scaleY());
    switch (type) {
        using enum FAnimation::enAnimationType;
        case none: break;
        case positionX: touch(_position, _node.position()).x = number; break;
        case positionY: touch(_position, _node.position()).y = number; break;
        case sizeX: touch(_size, _node.contentSize()).width = number; break;
        case sizeY: touch(_size, _node.contentSize()).height = number; break;
        case scaleX: touch(_scale, scale).x = number; break;
        case scaleY: touch(_scale, scale).y = number; break;
        default: report(FAnimatorReport::unknownType); break;
    }
}
