#pragma once

#include <string>

#include "mod/engine/ParticleSystem.h"
#include "mod/engine/SpriteFrame.h"

namespace engine {

/// Draws each particle as a square of the display frame, or of plain colour while it has no texture.
class ParticleSystemQuad : public ParticleSystem {
public:
    class FEPropertiesManagerObject;

    static ParticleSystemQuad* create() { return engine::create<ParticleSystemQuad>(); }
    bool init() override;

    /// Holds the frame and remembers its asset. Null only forgets the asset: the picture stays.
    void setDisplayFrame(SpriteFrame* frame);
    Texture* texture() const { return _frame ? _frame->texture() : nullptr; }
    /// The texture asset of the display frame; empty when there is none.
    const std::string& feTextureGUID() const { return _textureGUID; }

    void fSetDefaultProgramState() override;
    void propertiesManagers(Managers& managers) override;

protected:
    void draw(Renderer& renderer, const Mat4& transform, uint32_t flags) override;

private:
    FObjectWrapper<SpriteFrame> _frame;
    std::string _textureGUID;
};

}  // namespace engine
