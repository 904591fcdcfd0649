#pragma once

#include <span>
#include <vector>

#include "mod/engine/Node.h"
#include "mod/engine/Vertex.h"

namespace engine {

/// Shows the filled shapes added to it, in its own space and in their order, until it is cleared. They fade with the
/// node's displayed opacity. A shape beyond the reach of 16-bit indices is left out.
class DrawNode : public Node {
public:
    class FEPropertiesManagerObject;

    static DrawNode* create() { return engine::create<DrawNode>(); }
    bool init() override;

    /// `corners` go round a convex polygon, either way.
    void addPolygon(std::span<const Vec2> corners, Color4B color);
    void addLine(Vec2 from, Vec2 to, float width, Color4B color);
    void addDisc(Vec2 center, float radius, Color4B color);
    void clear();

    void fSetDefaultProgramState() override;
    void propertiesManagers(Managers& managers) override;

protected:
    void draw(Renderer& renderer, const Mat4& transform, uint32_t flags) override;

private:
    std::vector<Vertex> _vertices;
    std::vector<uint16_t> _indices;
};

}  // namespace engine
