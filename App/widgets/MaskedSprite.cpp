/*
 * Gives a sprite a second set of texture coordinates, worked out from where each corner lies
 * within the content.
 */
#include "App/widgets/MaskedSprite.h"

#include "mod/engine/ProgramState.h"

MaskedSprite::FEPropertiesManagerObject MaskedSprite::FEPropertiesManagerObject::shared("1111-0000-MaskedSprite");

void MaskedSprite::propertiesManagers(Managers& managers) {
    Sprite::propertiesManagers(managers);
    managers.add(&FEPropertiesManagerObject::shared);
}

void MaskedSprite::setVertexLayout() {
    Sprite::setVertexLayout();
    programState()->enableAttribute(engine::VertexAttribute::TexCoord1);
}

void MaskedSprite::setVertexCoords(const engine::Rect& rect, engine::Quad& quad) {
    // This must come first: the corner positions read below are set by it.
    Sprite::setVertexCoords(rect, quad);
    const auto [width, height] = contentSize();
    if (width == 0 || height == 0) return;
    for (engine::Vertex* corner : {&quad.bottomLeft, &quad.bottomRight, &quad.topLeft, &quad.topRight}) {
        // In a content of 200 x 100, a corner at (50, 25) gets (0.25, 0.75). Positions count from
        // the bottom, so y is turned over.
        corner->texCoord1 = {corner->position.x / width, (height - corner->position.y) / height};
    }
}
