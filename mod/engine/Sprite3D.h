#pragma once

#include <string>
#include <vector>

#include "mod/engine/Model.h"
#include "mod/engine/Node.h"
#include "mod/engine/Texture.h"

namespace engine {

/// Shows a model, unlit and depth-tested. A model unit is a point, the model's origin is the node's, and z points at
/// the viewer. Animate3D moves its parts.
class Sprite3D : public Node {
public:
    class FEPropertiesManagerObject;

    static Sprite3D* create() { return engine::create<Sprite3D>(); }
    bool init() override;

    /// The assets that its properties named, kept for the scene player.
    std::string feModelGUID;
    std::string feTextureGUID;
    std::string feLaunchAnimationGUID;

    /// Shows the model file at `path` (see loadModel). False, and the sprite is empty, when it cannot be read.
    bool initWithFile(const std::string& path);
    /// Shows the model in its rest pose.
    void setModel(Model model);
    const Model& model() const { return _model; }
    /// Drops the model and the texture.
    void clear();

    /// Held, and laid over every mesh; null leaves the meshes their plain colours.
    void setTexture(Texture* texture);
    Texture* texture() const { return _texture.get(); }

    /// The live pose of the first part of that name, or null. Good until the model changes.
    PartPose* poseOf(const std::string& partName);

    void fSetDefaultProgramState() override;
    void propertiesManagers(Managers& managers) override;

protected:
    void draw(Renderer& renderer, const Mat4& transform, uint32_t flags) override;

private:
    void _drawMesh(Renderer& renderer, const Model::Mesh& mesh, const Mat4& transform) const;

    Model _model;
    /// One for each part.
    std::vector<PartPose> _poses;
    FObjectWrapper<Texture> _texture;
};

}  // namespace engine
