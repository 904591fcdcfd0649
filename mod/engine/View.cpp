#include "mod/engine/View.h"

#include "mod/engine/Director.h"

namespace engine {

void View::handleTouches(TouchPhase phase, std::span<const TouchSample> samples) {
    if (phase == TouchPhase::Began) handleTouches(TouchPhase::Cancelled, samples);

    Director& director = Director::shared();
    const float scale = director.contentScaleFactor();
    std::vector<FObjectWrapper<Touch>> changed;
    for (const TouchSample& sample : samples) {
        if (phase == TouchPhase::Began) _touches[sample.id].create();
        const auto found = _touches.find(sample.id);
        if (found == _touches.end()) continue;
        found->second->setTouchInfo(sample.id, sample.x / scale, director.visibleSize().height - sample.y / scale,
                                    sample.time);
        changed.push_back(found->second);
        if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) _touches.erase(found);
    }
    if (changed.empty()) return;

    TouchEvent event(phase, {changed.begin(), changed.end()});
    director.eventDispatcher().dispatch(event);
}

}  // namespace engine
