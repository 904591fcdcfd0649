#include "mod/engine/Action.h"

#include "mod/engine/Node.h"

namespace engine {

void Action::cancel() {
    if (_target) _target->stopAction(this);
}

void IntervalAction::start(Node* target) {
    Action::start(target);
    _elapsed = 0;
    _done = false;
}

void IntervalAction::step(float dt) {
    // Eighteen frames of 1/60 s are 0.3 s, whatever their rounding errors add up to.
    constexpr double kTolerance = 1e-6;
    if (_done) return;
    _elapsed += dt;
    _done = _elapsed >= _duration * (1 - kTolerance);
    update(_done ? 1 : static_cast<float>(_elapsed / _duration));
}

}  // namespace engine
