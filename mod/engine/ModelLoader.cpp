/*
 * Turns the bytes of a binary glTF file into a Model. parseModel has tinygltf parse the container,
 * then readParts flattens the default scene's node tree into a list of parts with their meshes,
 * and readAnimation turns channels into tracks. Numbers from the binary buffers go through
 * readAccessor, which checks the ranges before it reads. A failed check throws DamagedModel from
 * whatever depth, and parseModel turns that into an empty result, so a caller gets a whole model
 * or none. Tracks refer to parts by name, so both sides must take their names from partName.
 */
#include "mod/engine/ModelLoader.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <limits>
#include <numeric>

#include "mod/engine/Vertex.h"

namespace engine {
namespace {

/// Thrown from anywhere inside the conversion and caught at its top.
struct DamagedModel {};

// Tests what the file says, not what the program guarantees, so it has to stay active in release
// builds, unlike an assert.
void require(bool condition) {
    if (!condition) throw DamagedModel{};
}

// glTF objects refer to each other by index, and tinygltf marks an absent reference with -1, which
// fails here like an index past the end. Where a reference is optional, the caller tests for a
// negative index first, as baseColor does.
template <class T>
const T& element(const std::vector<T>& list, int index) {
    require(index >= 0 && static_cast<size_t>(index) < list.size());
    return list[index];
}

template <class T>
float readNumber(const uint8_t* bytes, bool normalized) {
    T value;
    // Copied, because nothing guarantees that `bytes` is aligned for T.
    std::memcpy(&value, bytes, sizeof value);
    if (!normalized) return static_cast<float>(value);
    // Maps unsigned types to 0..1 and signed ones to -1..1: a uint8_t of 255 and an int8_t of 127
    // both give 1. An int8_t of -128 would give about -1.008, which the max raises to -1.
    return std::max(static_cast<float>(value) / static_cast<float>(std::numeric_limits<T>::max()), -1.0f);
}

float readComponent(const uint8_t* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return readNumber<int8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return readNumber<uint8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return readNumber<int16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return readNumber<uint16_t>(bytes, accessor.normalized);
        // glTF does not permit normalized 32-bit components, so the flag is ignored for these two
        // types.
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return readNumber<uint32_t>(bytes, false);
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return readNumber<float>(bytes, false);
        default: throw DamagedModel{};
    }
}

/// The accessor's elements, widened to four floats; the components that it lacks are 1.
std::vector<glm::vec4> readAccessor(const tinygltf::Model& file, int index) {
    const tinygltf::Accessor& accessor = element(file.accessors, index);
    const tinygltf::BufferView& view = element(file.bufferViews, accessor.bufferView);
    const std::vector<uint8_t>& buffer = element(file.buffers, view.buffer).data;
    const int components = tinygltf::GetNumComponentsInType(accessor.type);
    const int componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const int stride = accessor.ByteStride(view);
    // A vec4 has room for four components, so larger matrices are refused. tinygltf answers -1 for
    // an unknown type or a bad stride, so these tests must precede the unsigned arithmetic and the
    // division by `stride`.
    require(!accessor.sparse.isSparse && components > 0 && components <= 4 && componentSize > 0 && stride > 0);

    // tinygltf checks none of these ranges. Each is tested by subtraction, so that no sum can wrap.
    const auto elementSize = static_cast<size_t>(components) * componentSize;
    require(view.byteOffset <= buffer.size() && view.byteLength <= buffer.size() - view.byteOffset);
    require(accessor.byteOffset <= view.byteLength && elementSize <= view.byteLength - accessor.byteOffset);
    // The last element needs only its own size, not a full stride. With 36 bytes, elements of 12
    // and a stride of 12, (36 - 0 - 12) / 12 is 2, so up to 3 elements fit. Ruling out a count of
    // 0 keeps `count - 1` from wrapping and promises callers at least one element. It also bounds
    // the allocation below by the size of the file.
    require(accessor.count > 0 && accessor.count - 1 <= (view.byteLength - accessor.byteOffset - elementSize) / stride);

    std::vector<glm::vec4> values(accessor.count, glm::vec4(1.0f));
    const uint8_t* first = buffer.data() + view.byteOffset + accessor.byteOffset;
    for (size_t i = 0; i < values.size(); ++i) {
        for (int c = 0; c < components; ++c) {
            values[i][c] = readComponent(first + i * stride + ptrdiff_t{c} * componentSize, accessor);
            // Without NaN and infinity, later comparisons such as the sort check in readKeys can
            // be relied on.
            require(std::isfinite(values[i][c]));
        }
    }
    return values;
}

// An absent attribute gives an empty list; one that is present but unreadable throws.
std::vector<glm::vec4> readAttribute(const tinygltf::Model& file, const tinygltf::Primitive& primitive,
                                     const std::string& name) {
    const auto found = primitive.attributes.find(name);
    return found == primitive.attributes.end() ? std::vector<glm::vec4>{} : readAccessor(file, found->second);
}

glm::vec4 baseColor(const tinygltf::Model& file, const tinygltf::Primitive& primitive) {
    // White leaves the vertex colours as they are.
    if (primitive.material < 0) return glm::vec4(1.0f);
    const auto& factor = element(file.materials, primitive.material).pbrMetallicRoughness.baseColorFactor;
    require(factor.size() == 4);
    return glm::make_vec4(factor.data());
}

Model::Mesh readMesh(const tinygltf::Model& file, const tinygltf::Primitive& primitive) {
    const auto positions = readAttribute(file, primitive, "POSITION");
    const auto texCoords = readAttribute(file, primitive, "TEXCOORD_0");
    const auto colors = readAttribute(file, primitive, "COLOR_0");
    const glm::vec4 tint = baseColor(file, primitive);
    // The uint16_t indices below, counted up or cast, rely on this limit.
    require(positions.size() <= kMaxVertices);

    Model::Mesh mesh;
    for (size_t i = 0; i < positions.size(); ++i) {
        // Corners beyond the end of a shorter list get (0, 0) or the plain tint. A colour stored
        // without alpha has 1 there from readAccessor, so the material's alpha remains.
        mesh.corners.push_back({.position = positions[i],
                                .texCoord = i < texCoords.size() ? glm::vec2(texCoords[i]) : glm::vec2(0.0f),
                                .color = i < colors.size() ? colors[i] * tint : tint});
    }
    if (primitive.indices < 0) {
        // Without an index list the corners form triangles in their own order: six positions give
        // 0 to 5, two triangles.
        mesh.indices.resize(positions.size());
        std::iota(mesh.indices.begin(), mesh.indices.end(), uint16_t{0});
    } else {
        for (const glm::vec4& index : readAccessor(file, primitive.indices)) {
            // Checked before the cast, since converting a float that the integer type cannot hold
            // is undefined. Floats are exact for whole numbers up to 2^24, so the detour through
            // readAccessor alters no 16-bit index.
            require(index.x >= 0 && index.x < static_cast<float>(positions.size()));
            mesh.indices.push_back(static_cast<uint16_t>(index.x));
        }
    }
    require(mesh.indices.size() % 3 == 0);
    return mesh;
}

/// The format allows only matrices that split into a translation, a rotation and a scale.
PartPose poseFromMatrix(const glm::mat4& matrix) {
    glm::mat3 axes(matrix);
    glm::vec3 scale(glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2]));
    // A quaternion cannot mirror, so a reflection is moved into the x scale. For the diagonal (-2,
    // 3, 4) the lengths are (2, 3, 4) and the determinant is -24; the scale becomes (-2, 3, 4) and
    // the axes end as the identity.
    if (glm::determinant(axes) < 0) scale.x = -scale.x;
    for (int i = 0; i < 3; ++i) {
        // An axis scaled to nothing stays zero instead of becoming NaN.
        if (scale[i] != 0) axes[i] /= scale[i];
    }
    return {.translation = matrix[3], .rotation = glm::quat_cast(axes), .scale = scale};
}

PartPose readPose(const tinygltf::Node& node) {
    // A matrix takes the place of the three separate properties; those that are absent keep the
    // defaults of PartPose.
    if (node.matrix.size() == 16) return poseFromMatrix(glm::make_mat4(node.matrix.data()));
    PartPose pose;
    if (node.translation.size() == 3) pose.translation = glm::make_vec3(node.translation.data());
    if (node.scale.size() == 3) pose.scale = glm::make_vec3(node.scale.data());
    // glTF stores x, y, z, w, while the glm constructor takes w first.
    if (const auto& r = node.rotation; r.size() == 4) pose.rotation = glm::dquat(r[3], r[0], r[1], r[2]);
    return pose;
}

std::string partName(const tinygltf::Model& file, int node) {
    // Node 7 without a name becomes "#7", for its part as well as for the tracks that move it.
    const std::string& name = element(file.nodes, node).name;
    return name.empty() ? "#" + std::to_string(node) : name;
}

std::vector<Model::Part> readParts(const tinygltf::Model& file) {
    std::vector<Model::Part> parts;
    if (file.scenes.empty()) return parts;

    // Breadth first, so that a parent always comes before its children.
    std::vector<std::pair<int, std::optional<size_t>>> queue;
    // tinygltf leaves defaultScene at -1 when the file names none; the first scene is used then.
    for (int root : element(file.scenes, std::max(file.defaultScene, 0)).nodes) queue.emplace_back(root, std::nullopt);
    for (size_t next = 0; next < queue.size(); ++next) {
        require(queue.size() <= file.nodes.size());  // More can only be a cycle.
        // A copy, not a reference: adding the children below may reallocate the queue.
        const auto [index, parent] = queue[next];
        const tinygltf::Node& node = element(file.nodes, index);
        parts.push_back({.name = partName(file, index), .parent = parent, .restPose = readPose(node), .meshes = {}});
        // Each queue entry yields exactly one part, so `next` is also this node's index in
        // `parts`.
        for (int child : node.children) queue.emplace_back(child, next);
        if (node.mesh < 0) continue;
        for (const tinygltf::Primitive& primitive : element(file.meshes, node.mesh).primitives) {
            // Each triangle list becomes a mesh of its own; strips, fans, lines and points are
            // skipped.
            if (primitive.mode == TINYGLTF_MODE_TRIANGLES) parts.back().meshes.push_back(readMesh(file, primitive));
        }
    }
    return parts;
}

std::optional<ModelTrack::Property> propertyNamed(const std::string& path) {
    if (path == "translation") return ModelTrack::Property::Translation;
    if (path == "rotation") return ModelTrack::Property::Rotation;
    if (path == "scale") return ModelTrack::Property::Scale;
    // Reached for "weights", for example, which animates morph targets; readAnimation skips such a
    // channel.
    return std::nullopt;
}

void readKeys(const tinygltf::Model& file, const tinygltf::AnimationSampler& sampler, ModelTrack& track) {
    const bool isSpline = sampler.interpolation == "CUBICSPLINE";
    if (isSpline) track.interpolation = ModelTrack::Interpolation::CubicSpline;
    if (sampler.interpolation == "STEP") track.interpolation = ModelTrack::Interpolation::Step;
    for (const glm::vec4& time : readAccessor(file, sampler.input)) track.times.push_back(time.x);
    track.values = readAccessor(file, sampler.output);
    // A spline has three values a key, so 4 keys need 12 values. Equal neighbouring times pass the
    // sort check.
    require(std::ranges::is_sorted(track.times) && track.values.size() == track.times.size() * (isSpline ? 3 : 1));
}

ModelAnimation readAnimation(const tinygltf::Model& file, const tinygltf::Animation& source) {
    ModelAnimation animation;
    animation.name = source.name;
    for (const tinygltf::AnimationChannel& channel : source.channels) {
        const auto property = propertyNamed(channel.target_path);
        if (!property || channel.target_node < 0) continue;
        ModelTrack& track = animation.tracks.emplace_back();
        track.partName = partName(file, channel.target_node);
        track.property = *property;
        readKeys(file, element(source.samplers, channel.sampler), track);
        // The longest track sets the duration. back() is valid because readAccessor never returns
        // an empty list.
        animation.duration = std::max(animation.duration, track.times.back());
    }
    return animation;
}

/// A reader that decodes no image and opens no file that the model names.
tinygltf::TinyGLTF makeConfinedReader() {
    tinygltf::TinyGLTF reader;
    // Reports success without touching the image, so that a model with embedded textures still
    // loads.
    reader.SetImageLoader([](auto...) { return true; }, nullptr);
    reader.SetFsCallbacks({.FileExists = [](const std::string&, void*) { return false; },
                           .ExpandFilePath = [](const std::string& path, void*) { return path; },
                           .ReadWholeFile = [](auto*, auto*, const std::string&, void*) { return false; },
                           .WriteWholeFile = nullptr,
                           .user_data = nullptr});
    return reader;
}

}  // namespace

std::optional<Model> parseModel(std::span<const uint8_t> file) {
    try {
        tinygltf::Model parsed;
        std::string errors;
        std::string warnings;
        require(makeConfinedReader().LoadBinaryFromMemory(&parsed, &errors, &warnings, file.data(), file.size()));

        Model model{.parts = readParts(parsed), .animations = {}};
        for (const auto& animation : parsed.animations) model.animations.push_back(readAnimation(parsed, animation));
        return model;
    } catch (const DamagedModel&) {
        return std::nullopt;
    } catch (const std::exception&) {  // tinygltf lets some of its containers' range errors out.
        return std::nullopt;
    }
}

std::optional<Model> loadModel(const std::string& path) {
    // The bytes need to live only until parseModel returns, since a Model owns all its data.
    FHeap<uint8_t> file;
    return readModelFile(path, file) ? parseModel(file.span()) : std::nullopt;
}

}  // namespace engine
