/*
 * Draws a tree of model parts, each posed on its own and tinted by the node. setModel fills _poses
 * in step with the parts, poseOf hands out a pose to change in place, and draw reads the poses
 * afresh, so a change needs no further call.
 */
#include "mod/engine/Sprite3D.h"

#include <algorithm>

#include "mod/engine/ModelLoader.h"
#include "mod/engine/Renderer.h"
#include "mod/engine/Tint.h"

namespace engine {

bool Sprite3D::init() {
    fSetDefaultProgramState();
    return Node::init();
}

bool Sprite3D::initWithFile(const std::string& path) {
    std::optional<Model> model = loadModel(path);
    // A failed load still replaces the old model, but leaves the texture.
    setModel(model ? std::move(*model) : Model{});
    return model.has_value();
}

void Sprite3D::setModel(Model model) {
    _model = std::move(model);
    // _poses shares its indices with _model.parts, so the two change together. Pointers from
    // poseOf dangle from here on.
    _poses.clear();
    for (const Model::Part& part : _model.parts) _poses.push_back(part.restPose);
}

void Sprite3D::clear() {
    setModel({});
    setTexture(nullptr);
}

void Sprite3D::setTexture(Texture* texture) {
    _texture = texture;
    // The default program depends on the texture's presence and format, so it is chosen again.
    if (!hasAssetShader(*this)) fSetDefaultProgramState();
}

void Sprite3D::fSetDefaultProgramState() {
    setProgramState(new ProgramState(builtinProgramFor(_texture)));
}

PartPose* Sprite3D::poseOf(const std::string& partName) {
    const auto part = std::ranges::find(_model.parts, partName, &Model::Part::name);
    return part == _model.parts.end() ? nullptr : &_poses[part - _model.parts.begin()];
}

void Sprite3D::draw(Renderer& renderer, const Mat4& transform, uint32_t) {
    std::vector<Mat4> partToWorld;
    for (size_t i = 0; i < _model.parts.size(); ++i) {
        const Model::Part& part = _model.parts[i];
        // partToWorld holds only the parts already visited, so a parent must stand before its
        // children in the list.
        partToWorld.push_back((part.parent ? partToWorld[*part.parent] : transform) * _poses[i].matrix());
        for (const Model::Mesh& mesh : part.meshes) _drawMesh(renderer, mesh, partToWorld.back());
    }
}

void Sprite3D::_drawMesh(Renderer& renderer, const Model::Mesh& mesh, const Mat4& transform) const {
    const Tint tint(*this, _texture);
    std::vector<Vertex> vertices;
    vertices.reserve(mesh.corners.size());
    for (const auto& [position, texCoord, color] : mesh.corners) {
        vertices.push_back(
            {.position = position, .color = tint.apply({color.r, color.g, color.b, color.a}), .texCoord = texCoord});
    }
    renderer.draw({.programState = programState(),
                   .texture = _texture,
                   .blend = tint.blend(),
                   .vertices = vertices,
                   .indices = mesh.indices,
                   .depthTest = true},
                  transform);
}

}  // namespace engine
