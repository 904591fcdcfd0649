#include "mod/engine/Animate3D.h"

#include "mod/engine/ModelLoader.h"
#include "mod/engine/Sprite3D.h"

namespace engine {

Animate3D* Animate3D::create(const std::string& path, const std::string& name) {
    const std::optional<Model> model = loadModel(path);
    const ModelAnimation* animation = model ? model->findAnimation(name) : nullptr;
    return animation ? engine::create<Animate3D>(*animation) : nullptr;
}

Animate3D::Animate3D(ModelAnimation animation) : IntervalAction(animation.duration), _animation(std::move(animation)) {}

void Animate3D::update(float t) {
    auto* sprite = dynamic_cast<Sprite3D*>(target());
    if (!sprite) return;
    for (const ModelTrack& track : _animation.tracks) {
        if (PartPose* pose = sprite->poseOf(track.partName)) track.apply(t * duration(), *pose);
    }
}

}  // namespace engine
