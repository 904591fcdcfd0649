/*
 * Draws the slice as a fan of triangles around the centre of the node's rectangle. outlineOf turns
 * the angle into points of a unit square; setPieAngle scales them to the node and looks up the
 * picture at the same places. Each call with a texture rebuilds the geometry, so a new size or
 * colour of the node shows only after the next call.
 */
#include "App/widgets/Pie.h"

#include <array>
#include <glm/trigonometric.hpp>
#include <vector>

#include "mod/engine/ProgramState.h"
#include "mod/ftarvo/FVertexDrawNode.h"

namespace {

using engine::Vec2;

/// The slice's outline in the unit square: the centre, twelve o'clock, each corner passed, and where the angle ends.
std::vector<Vec2> outlineOf(float angle) {
    // A side of the square: its middle, and the way from there to its clockwise corner, half a
    // side long.
    struct Side {
        Vec2 middle, clockwise;
    };
    constexpr size_t kCorners = 4;
    const std::array<Side, kCorners> sides{
        {{{0.5f, 1}, {0.5f, 0}}, {{1, 0.5f}, {0, -0.5f}}, {{0.5f, 0}, {-0.5f, 0}}, {{0, 0.5f}, {0, 0.5f}}}};

    std::vector<Vec2> points{{0.5f, 0.5f}, sides[0].middle};
    size_t side = 0;
    // Each turn passes one corner and makes the angle relative to the middle of the next side. 60
    // degrees passes the top right corner and leaves -30 on the right side, where the tangent puts
    // the end at about (1, 0.79).
    for (; side < kCorners && angle > 45; ++side, angle -= 90) {
        points.push_back(sides[side].middle + sides[side].clockwise);
    }
    // After four corners, as at 360 degrees, this is the top side again.
    const Side& last = sides[side % kCorners];
    points.push_back(last.middle + last.clockwise * glm::tan(glm::radians(angle)));
    return points;
}

}  // namespace

Pie::FEPropertiesManagerObject Pie::FEPropertiesManagerObject::shared("1111-0000-Pie");

void Pie::FEPropertiesManagerObject::loadJson(Pie& pie, const Json::Value& json, bool useDefaults) {
    pie.texture = feDeserializeTexture(useDefaults ? nullptr : pie.texture.get(), json["texture"]);
}

void Pie::propertiesManagers(Managers& managers) {
    FComponent::propertiesManagers(managers);
    managers.add(&FEPropertiesManagerObject::shared);
}

void Pie::componentPreInitialize() {
    node->fRequireComponent<FVertexDrawNode>()->setBlendFunc(engine::kBlendStraightAlpha);
    node->setProgramState(new engine::ProgramState(engine::BuiltinProgram::PositionTextureColor));
}

void Pie::setPieAngle(float angle) {
    if (!texture) return;
    FVertexDrawNode& drawing = *node->fRequireComponent<FVertexDrawNode>();
    engine::Texture* picture = texture->texture();
    drawing.setTexture(picture);
    drawing.clearGeometry();
    // Blended as straight alpha, premultiplied artwork would get a dark rim.
    drawing.setBlendFunc(picture && picture->isPremultiplied() ? engine::kBlendPremultiplied
                                                               : engine::kBlendStraightAlpha);

    const Vec2 size{node->contentSize().width, node->contentSize().height};
    const engine::Color4B color{node->color().r, node->color().g, node->color().b, 255};
    for (const Vec2 point : outlineOf(angle)) {
        // The picture's first row lies along the node's bottom edge.
        const Vec2 texCoord = texture->texCoordAt({point.x, 1 - point.y});
        drawing.vertices.add({.position = {point * size, 0}, .color = color, .texCoord = texCoord});
    }
    // Each triangle starts at the centre, point 0, so a slice beyond 180 degrees, which is not
    // convex, is filled correctly too. An outline has three to seven points; at 0 degrees its one
    // triangle has no area.
    for (long long last = 2; last < drawing.vertices.count; ++last) {
        drawing.indices.add(0);
        drawing.indices.add(static_cast<unsigned short>(last - 1));
        drawing.indices.add(static_cast<unsigned short>(last));
    }
}
