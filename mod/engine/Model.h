#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Where one part of a model stands inside its parent part.
struct PartPose {
    glm::vec3 translation{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};

    glm::mat4 matrix() const;
};

/// The key frames of one property of one part.
struct ModelTrack {
    enum class Property { Translation, Rotation, Scale };
    enum class Interpolation { Step, Linear, CubicSpline };

    /// The name of the part that moves, so that one file's animation can drive another file's model.
    std::string partName;
    Property property = Property::Translation;
    Interpolation interpolation = Interpolation::Linear;
    /// Seconds, ascending, never empty.
    std::vector<float> times;
    /// One value a key; for a cubic spline three: in-tangent, value, out-tangent. Rotations are x, y, z, w.
    std::vector<glm::vec4> values;

    /// Writes the property's value at `time` into `pose`. Outside its keys the track rests on the nearest one.
    void apply(float time, PartPose& pose) const;
};

/// Tracks that play together.
struct ModelAnimation {
    std::string name;
    float duration = 0.0f;
    std::vector<ModelTrack> tracks;
};

/// The contents of a model file: a tree of rigid parts with unlit triangle meshes, and their animations.
struct Model {
    struct Corner {
        glm::vec3 position{0.0f};
        glm::vec2 texCoord{0.0f};
        /// The vertex colour times the material's base colour; not premultiplied.
        glm::vec4 color{1.0f};
    };

    struct Mesh {
        std::vector<Corner> corners;
        /// Three a triangle, each below `corners.size()`.
        std::vector<uint16_t> indices;
    };

    struct Part {
        /// As in the file; a part without a name there is called "#" and its number.
        std::string name;
        /// An earlier part, or none for a root.
        std::optional<size_t> parent;
        PartPose restPose;
        std::vector<Mesh> meshes;
    };

    std::vector<Part> parts;
    std::vector<ModelAnimation> animations;

    /// The animation of that name, or the first one for an empty name; null when there is none.
    const ModelAnimation* findAnimation(const std::string& name) const;
};

}  // namespace engine
