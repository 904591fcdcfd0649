/*
 * Covers a node with mirrored copies of a picture. A new frame and a new content size both lead to
 * _updateVerts, which empties the node's FVertexDrawNode and fills it afresh. stripsAlong cuts the
 * width into columns and the height into rows, and _addTiles puts a quad where a column and a row
 * cross. The drawer must be on the node before the first rebuild, which componentPreInitialize
 * sees to.
 */
#include "mod/ftarvo/FTiledSprite.h"

#include <vector>

#include "mod/engine/ProgramState.h"
#include "mod/ftarvo/FVertexDrawNode.h"

namespace {

/// The frame, measured along one axis, in points.
struct Axis {
    float step;
    float offset;
    float regionStart;
    float regionLength;
    float textureLength;
};

/// One column or one row of tiles.
struct Strip {
    float start;
    float length;
    float textureStart;
    /// Negative when the strip is mirrored.
    float textureLength;
};

std::vector<Strip> stripsAlong(const Axis& axis, float nodeLength) {
    std::vector<Strip> strips;
    // A zero step would never advance along the node; the negated test turns away NaN as well.
    if (!(axis.step > 0)) return strips;

    // Without a texture the factor is zero, which avoids the division and leaves the coordinates
    // at zero.
    const float perPoint = axis.textureLength > 0 ? 1 / axis.textureLength : 0;
    for (size_t i = 0; i < engine::kMaxQuads && static_cast<float>(i) * axis.step < nodeLength; ++i) {
        const float start = axis.offset + static_cast<float>(i) * axis.step;
        // Cuts the last strip at the node's edge: with no offset, a step and region of 10 and a
        // node of 25, the lengths are 10, 10 and 5.
        const float length = std::min(axis.regionLength, nodeLength - start);
        if (length < 0) break;
        if (i % 2 == 0) {
            strips.push_back({start, length, axis.regionStart * perPoint, length * perPoint});
        } else {
            // Starts at the region's far end and runs back. A region of 10 at 20 on a texture of
            // 100 gives 0.3 and -0.1, so the strip begins where the even one before it ended.
            strips.push_back({start, length, (axis.regionStart + axis.regionLength) * perPoint, -length * perPoint});
        }
    }
    return strips;
}

}  // namespace

FTiledSprite::FEPropertiesManagerObject FTiledSprite::FEPropertiesManagerObject::shared("1111-0000-FTiledSprite");

void FTiledSprite::FEPropertiesManagerObject::loadJson(FTiledSprite& tiled, const Json::Value& json, bool useDefaults) {
    tiled.setSpriteFrame(feDeserializeTexture(useDefaults ? nullptr : tiled.getSpriteFrame(), json["texture"]));
}

void FTiledSprite::propertiesManagers(Managers& managers) {
    FComponent::propertiesManagers(managers);
    managers.add(&FEPropertiesManagerObject::shared);
}

void FTiledSprite::componentPreInitialize() {
    node->fRequireComponent<FVertexDrawNode>();
}

void FTiledSprite::setSpriteFrame(engine::SpriteFrame* frame) {
    _frame = frame;
    _updateVerts();
}

void FTiledSprite::_updateVerts() {
    auto* drawer = node->fGetComponent<FVertexDrawNode>();
    if (!drawer) return FAssert::report();

    drawer->setTexture(_frame ? _frame->texture() : nullptr);
    node->setProgramState(new engine::ProgramState(engine::BuiltinProgram::PositionTextureColor));
    // Comes before the null check, so that taking the frame away also removes the old tiles.
    drawer->clearGeometry();
    if (!_frame) return;
    if (_frame->isRotated()) FAssert::report("!sprite->isRotated()");
    _addTiles(*drawer);
}

void FTiledSprite::_addTiles(FVertexDrawNode& drawer) const {
    const engine::Size step = _frame->untrimmedSize();
    const engine::Vec2 offset = _frame->offset();
    const engine::Rect region = _frame->rect();
    const engine::Size texture = _frame->texture() ? _frame->texture()->sizeInPoints() : engine::Size{};
    const engine::Size size = node->contentSize();

    const auto rows = stripsAlong({step.height, offset.y, region.y, region.height, texture.height}, size.height);
    for (const Strip& column : stripsAlong({step.width, offset.x, region.x, region.width, texture.width}, size.width)) {
        for (const Strip& row : rows) {
            const engine::Rect onTexture{column.textureStart, row.textureStart, column.textureLength,
                                         row.textureLength};
            // A refusal means that the indices are used up: the tiles added so far stay and the
            // rest are dropped.
            if (!drawer.addQuad({column.start, row.start, column.length, row.length}, onTexture, tileColor)) return;
        }
    }
}
