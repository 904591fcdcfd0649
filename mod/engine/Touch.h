#pragma once

#include "mod/engine/Geometry.h"
#include "mod/engine/Object.h"

namespace engine {

/// One finger, from the moment it goes down until it lifts: every event of that finger carries the same object.
/// Locations are points in world space.
class Touch : public Object {
public:
    /// Takes the finger's latest position. The first call also fixes the start and the previous location.
    void setTouchInfo(int id, float x, float y, double time, float force = 0, float maxForce = 0);
    /// Moves the start location, and the previous one with it, so that a drag is measured from somewhere else.
    void setStartLocation(Vec2 location) { _start = _previous = location; }

    int id() const { return _id; }
    Vec2 location() const { return _location; }
    Vec2 previousLocation() const { return _previous; }
    Vec2 startLocation() const { return _start; }
    /// Seconds, on the platform's clock, of the latest event.
    double time() const { return _time; }
    float force() const { return _force; }
    float maxForce() const { return _maxForce; }

private:
    int _id = 0;
    bool _startCaptured = false;
    Vec2 _start{0, 0};
    Vec2 _location{0, 0};
    double _time = 0;
    Vec2 _previous{0, 0};
    float _force = 0;
    float _maxForce = 0;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// A finger as the platform reports it: in pixels from the top left of the surface, at a time in seconds.
struct TouchSample {
    int id;
    float x;
    float y;
    double time;
};

}  // namespace engine
