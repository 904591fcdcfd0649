/*
 * Turns platform touch samples into Touch objects that last as long as the finger is down, and
 * dispatches one event for all the fingers of a call. _touches is brought up to date before the
 * event goes out.
 */
#include "mod/engine/View.h"

#include <utility>

#include "mod/engine/Director.h"

namespace engine {

void View::handleTouches(TouchPhase phase, std::span<const TouchSample> samples) {
    // Fingers not yet known are skipped in this pass, and _raise stays silent if none are left.
    if (phase == TouchPhase::Began) handleTouches(TouchPhase::Cancelled, samples);

    Director& director = Director::shared();
    const float scale = director.contentScaleFactor();
    std::vector<FObjectWrapper<Touch>> changed;
    for (const TouchSample& sample : samples) {
        if (phase == TouchPhase::Began) _touches[sample.id].create();
        const auto found = _touches.find(sample.id);
        if (found == _touches.end()) continue;
        // Flips y to count from the bottom: at scale 2 and a visible height of 640, a sample at y
        // = 200 lands at 540.
        found->second->setTouchInfo(sample.id, sample.x / scale, director.visibleSize().height - sample.y / scale,
                                    sample.time);
        // `changed` keeps a lifted finger's Touch alive for the event, after the map has let go of
        // it.
        changed.push_back(found->second);
        if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) _touches.erase(found);
    }
    _raise(phase, changed);
}

void View::cancelTouches() {
    std::vector<FObjectWrapper<Touch>> down;
    // The map is emptied first, so a handler that calls back in finds no finger to cancel twice.
    for (const auto& [id, touch] : std::exchange(_touches, {})) down.push_back(touch);
    _raise(TouchPhase::Cancelled, down);
}

void View::_raise(TouchPhase phase, const std::vector<FObjectWrapper<Touch>>& touches) {
    if (touches.empty()) return;
    TouchEvent event(phase, {touches.begin(), touches.end()});
    Director::shared().eventDispatcher().dispatch(event);
}

}  // namespace engine
