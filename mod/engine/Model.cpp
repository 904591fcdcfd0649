/*
 * Samples animation tracks into the poses of a model's parts. apply() finds the keys around a
 * time, blends them as the track's interpolation asks and writes the one property that the track
 * drives; matrix() turns the finished pose into a transform.
 */
#include "mod/engine/Model.h"

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>

namespace engine {
namespace {

glm::quat asRotation(const glm::vec4& value) {
    // The track holds x, y, z, w, but glm's constructor takes w first.
    return glm::normalize(glm::quat(value.w, value.x, value.y, value.z));
}

// A cubic track stores three values per key: arriving tangent, value, leaving tangent. The value
// of key 2 is at index 7.
glm::vec4 keyValue(const ModelTrack& track, size_t key) {
    return track.values[track.interpolation == ModelTrack::Interpolation::CubicSpline ? 3 * key + 1 : key];
}

// Needs a key after `key`. Tangents are per unit of time, hence the scaling by the span. At t =
// 0.5 the result is the midpoint plus 0.125 * (leaving - arriving).
glm::vec4 hermite(const ModelTrack& track, size_t key, float t) {
    const float span = track.times[key + 1] - track.times[key];
    const glm::vec4 leaving = span * track.values[3 * key + 2];
    const glm::vec4 arriving = span * track.values[3 * key + 3];
    const float rest = 1.0f - t;
    return glm::mix(keyValue(track, key), keyValue(track, key + 1), t * t * (3.0f - 2.0f * t)) +
           t * rest * (rest * leaving - t * arriving);
}

glm::vec4 sample(const ModelTrack& track, float time) {
    // Needs ascending times and at least one key. With times 0, 1, 2 and time 1, next is 2 and key
    // is 1. times[next] is greater than `time`, so the division below never meets a zero span,
    // even with duplicate times.
    const auto next = static_cast<size_t>(std::ranges::upper_bound(track.times, time) - track.times.begin());
    if (next == 0) return keyValue(track, 0);
    const size_t key = next - 1;
    if (next == track.times.size() || track.interpolation == ModelTrack::Interpolation::Step) {
        return keyValue(track, key);
    }

    const float t = (time - track.times[key]) / (track.times[next] - track.times[key]);
    if (track.interpolation == ModelTrack::Interpolation::CubicSpline) return hermite(track, key, t);
    if (track.property != ModelTrack::Property::Rotation) return glm::mix(track.values[key], track.values[next], t);
    const glm::quat rotation = glm::slerp(asRotation(track.values[key]), asRotation(track.values[next]), t);
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

}  // namespace

glm::mat4 PartPose::matrix() const {
    // Points are scaled first, then rotated, then moved.
    return glm::scale(glm::translate(glm::mat4(1.0f), translation) * glm::mat4_cast(rotation), scale);
}

void ModelTrack::apply(float time, PartPose& pose) const {
    const glm::vec4 value = sample(*this, time);
    switch (property) {
        case Property::Translation: pose.translation = value; break;
        // Normalised again, since a cubic blend does not keep unit length.
        case Property::Rotation: pose.rotation = asRotation(value); break;
        case Property::Scale: pose.scale = value; break;
    }
}

const ModelAnimation* Model::findAnimation(const std::string& name) const {
    // An empty name picks the first animation, if there is one.
    const auto found = name.empty() ? animations.begin() : std::ranges::find(animations, name, &ModelAnimation::name);
    return found == animations.end() ? nullptr : &*found;
}

}  // namespace engine
