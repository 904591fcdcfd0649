#pragma once

#include <vector>

#include "mod/engine/Node.h"
#include "mod/engine/SpriteFrame.h"
#include "mod/engine/Vertex.h"

namespace engine {

/// Shows a sprite frame, stretched to the node's content size and tinted by its colour and opacity. Its anchor point
/// starts at the middle. With a premultiplied texture the vertex colour is premultiplied too; otherwise colour and
/// blending use straight alpha, and so must a custom shader.
class Sprite : public Node {
public:
    class FEPropertiesManagerObject;

    static Sprite* create() { return engine::create<Sprite>(); }
    static Sprite* create(SpriteFrame* frame);
    static Sprite* create(Texture* texture);
    bool init() override;

    /// The sprite takes the frame's size unless it has been given a size of its own. A null frame empties a sprite
    /// that has a frame.
    void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* spriteFrame() const { return _frame.get(); }
    Texture* texture() const { return _frame.get() ? _frame->texture() : nullptr; }

    /// Nine-slice: only this part stretches, and the borders around it keep their size in points. It is given as
    /// fractions of the untrimmed picture from its top left; (0, 0, 1, 1) stretches everything.
    void setCenterRectNormalized(const Rect& center);
    const Rect& centerRectNormalized() const { return _center; }
    /// Draws the borders alone: for a frame whose middle would only be drawn over.
    void setHollow(bool hollow);

    /// Size (0, 0) lets the next frame choose the size again.
    void setContentSize(Size size) override;
    /// Null stands for the default program.
    void setProgramState(ProgramState* state) override;
    void fSetDefaultProgramState() override;

    /// Four for each drawn piece, in the order of Quad.
    const std::vector<Vertex>& vertices();

    void propertiesManagers(Managers& managers) override;

protected:
    /// Declares to a new program state which members of Vertex the sprite fills.
    virtual void setVertexLayout();
    /// Puts the corners of one piece on `rect`, which is in the node's space.
    virtual void setVertexCoords(const Rect& rect, Quad& quad);
    void draw(Renderer& renderer, const Mat4& transform, uint32_t flags) override;
    void updateColor() override { _geometryIsStale = true; }

    bool skipBatching = false;

private:
    void _buildGeometry();
    bool _usesBuiltinProgram() const;
    Color4B _vertexColor() const;

    FObjectWrapper<SpriteFrame> _frame;
    Rect _center{0, 0, 1, 1};
    bool _isHollow = false;
    bool _sizeFollowsFrame = true;
    bool _geometryIsStale = true;
    std::vector<Vertex> _vertices;
};

}  // namespace engine
