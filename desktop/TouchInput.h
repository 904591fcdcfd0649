#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <map>
#include <optional>
#include <span>

#include "desktop/android/Activity.h"

/// Turns fingers and the mouse into the touches of a phone. Positions are in pixels from the window's top-left
/// corner, and times in seconds.
///
/// Fingers and the left button are touches. The wheel and a drag with the right button are two fingers that move
/// together, and the wheel's zoom is a pinch; those always end as cancelled, so that they never click or paint.
class TouchInput {
public:
    using Sink = std::function<void(TouchAction action, std::span<const TouchPoint> points, double time)>;
    /// Tells the fingers apart. The left button is one of them.
    using FingerId = int64_t;

    /// `scale` is the number of pixels to a point.
    TouchInput(float scale, Sink sink) : _scale(scale), _sink(std::move(sink)) {}

    void fingerDown(FingerId finger, glm::vec2 position, double time);
    /// These two ignore a finger that is not down.
    void fingerMoved(FingerId finger, glm::vec2 position, double time);
    void fingerUp(FingerId finger, glm::vec2 position, double time);

    /// The drag with the right button, which starts only with its first move. Ignored while a finger is down.
    void grab(glm::vec2 position, double time);
    void grabMoved(glm::vec2 position, double time);
    void release(double time);

    /// Moves the content under `position` by `notches` of the wheel, right and down, over the next frames.
    /// Like zoom, ignored while a finger or the right button is down.
    void scroll(glm::vec2 position, glm::vec2 notches, double time);
    /// Positive notches zoom in.
    void zoom(glm::vec2 position, float notches, double time);

    /// Plays out the wheel's motion. Call it once a frame.
    void update(float dt, double time);

    /// Cancels every touch and forgets what the wheel still had to do.
    void cancelAll(double time);

private:
    struct Finger {
        int touchId;
        glm::vec2 position;
        std::optional<double> lastMoveTime;
    };

    bool _isBusy() const { return !_fingers.empty() || _grabbedAt; }
    int _freeTouchId() const;
    void _send(TouchAction action, const Finger& finger, double time);
    void _sendPair(TouchAction action, glm::vec2 centre, float gap, double time);
    void _dragPair(glm::vec2 from, glm::vec2 by, double time);
    void _liftPair(double time);
    void _stopWheel(double time);
    void _spreadPair(float distance, double time);
    void _pinchInSteps(float distance, double time);

    float _scale;
    Sink _sink;
    std::map<FingerId, Finger> _fingers;
    /// Where the two fingers of a scroll, a right-button drag or a zoom inwards are, while they are down.
    std::optional<glm::vec2> _pair;
    /// How far apart they are. Only a zoom parts them.
    float _pairGap = 0;
    double _lastZoomTime = 0;
    std::optional<glm::vec2> _grabbedAt;
    glm::vec2 _wheelPosition{0, 0};
    /// What the wheel has asked for and not yet got, in pixels.
    glm::vec2 _pendingScroll{0, 0};
    float _pendingZoom = 0;
};
