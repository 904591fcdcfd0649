#pragma once

#include <span>

#include "mod/FEPlayer/FEPropertiesManager.h"
#include "mod/engine/Blend.h"
#include "mod/engine/FComponent.h"
#include "mod/engine/Texture.h"
#include "mod/engine/Vertex.h"

/// Draws a list of triangles right after its node's own draw, with the node's program state. Whoever fills the lists
/// also gives the node that state; without one, or with an empty list, nothing is drawn.
class FVertexDrawNode : public FComponent {
public:
    struct FEPropertiesManagerObject : FEPropertiesManager<FVertexDrawNode> {
        using FEPropertiesManager::FEPropertiesManager;
        static FEPropertiesManagerObject shared;
    };

    /// In the node's own space.
    FHeap<engine::Vertex> vertices;
    /// Three a triangle.
    FHeap<unsigned short> indices;

    virtual engine::Texture* getTexture() const { return _texture; }
    /// Holds the texture, which may be null.
    virtual void setTexture(engine::Texture* texture) { _texture = texture; }
    /// Premultiplied alpha at first.
    virtual void setBlendFunc(const engine::BlendFunc& blend) { _blend = blend; }
    virtual const engine::BlendFunc& getBlendFunc() const { return _blend; }

    /// Empties both lists and frees their memory.
    void clearGeometry();
    /// Appends an upright quad: bottom left, top left, top right, bottom right. `texture` gives the coordinates of the
    /// bottom-left corner and the way from there to the top-right one. False, with nothing added, when the indices
    /// cannot reach it.
    bool addQuad(const engine::Rect& rect, const engine::Rect& texture, engine::Color4B color);

    void componentSetProgramState() override;
    void componentDraw(engine::Renderer& renderer, const engine::Mat4& transform, uint32_t flags) override;
    void propertiesManagers(Managers& managers) override;

protected:
    /// Draws `indices` over `drawn`, which stands in for `vertices`.
    void drawVertices(engine::Renderer& renderer, std::span<const engine::Vertex> drawn, const engine::Mat4& transform);

private:
    engine::BlendFunc _blend = engine::kBlendPremultiplied;
    FObjectWrapper<engine::Texture> _texture;
};
