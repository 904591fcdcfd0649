#pragma once

#include <functional>
#include <initializer_list>

#include "mod/engine/Action.h"
#include "mod/engine/Geometry.h"

/// The engine's stock actions. Each is autoreleased; durations are seconds; "to" actions start from whatever value
/// the node has when their turn comes.
namespace engine::actions {

IntervalAction* delay(float duration);
IntervalAction* call(std::function<void()> function);
IntervalAction* moveTo(float duration, Vec2 position);
IntervalAction* scaleTo(float duration, float scale);
/// Clockwise.
IntervalAction* rotateBy(float duration, float degrees);
IntervalAction* fadeIn(float duration);
IntervalAction* fadeOut(float duration);

/// One after the other.
IntervalAction* sequence(std::initializer_list<IntervalAction*> steps);
/// All at once; as long as the longest.
IntervalAction* together(std::initializer_list<IntervalAction*> parts);
/// Fast at first: the action sees t ^ (1 / rate).
IntervalAction* easeOut(IntervalAction* action, float rate);
/// Again and again until it is stopped.
Action* forever(IntervalAction* action);

}  // namespace engine::actions

namespace engine {

/// Runs from 0 to 1, overshooting by a tenth on the way.
float backEaseOut(float t);

}  // namespace engine
