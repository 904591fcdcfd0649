#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "mod/engine/Touch.h"

namespace engine {

/// The bits per pixel that the application wants of its GL surface.
struct ContextAttributes {
    int red = 8, green = 8, blue = 8, alpha = 0;
    int depth = 16, stencil = 0;
    int samples = 0;
};

/// The application's window on the platform's surface. It follows the fingers and raises their events.
class View : public Object {
public:
    explicit View(std::string name) : _name(std::move(name)) {}

    const std::string& name() const { return _name; }

    /// Samples of fingers that are not down are ignored. A finger that goes down twice is cancelled first.
    void handleTouches(TouchPhase phase, std::span<const TouchSample> samples);
    /// Cancels every finger that is down, where it is.
    void cancelTouches();

private:
    static void _raise(TouchPhase phase, const std::vector<FObjectWrapper<Touch>>& touches);

    std::string _name;
    std::map<int, FObjectWrapper<Touch>> _touches;
};

}  // namespace engine
