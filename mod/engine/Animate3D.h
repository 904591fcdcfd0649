#pragma once

#include <string>

#include "mod/engine/Action.h"
#include "mod/engine/Model.h"

namespace engine {

/// Plays a model animation once on a Sprite3D, matching its tracks to the sprite's parts by name. Tracks without
/// such a part, and targets of another kind, are left alone.
class Animate3D : public IntervalAction {
public:
    /// The animation called `name` (empty: the first) of the model file at `path`, autoreleased. Null when the file
    /// cannot be read or has no such animation.
    static Animate3D* create(const std::string& path, const std::string& name = "");

    explicit Animate3D(ModelAnimation animation);

    void update(float t) override;

private:
    ModelAnimation _animation;
};

}  // namespace engine
