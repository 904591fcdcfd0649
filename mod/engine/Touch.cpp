/*
 * Shifts a finger's location into its previous one at each report.
 */
#include "mod/engine/Touch.h"

namespace engine {

void Touch::setTouchInfo(int id, float x, float y, double time, float force, float maxForce) {
    _id = id;
    _previous = std::exchange(_location, Vec2(x, y));
    _time = time;
    _force = force;
    _maxForce = maxForce;
    // Replaces the previous location too, so the first event shows no movement from (0, 0).
    if (!std::exchange(_startCaptured, true)) setStartLocation(_location);
}

}  // namespace engine
