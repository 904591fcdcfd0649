/*
 * Draws one quad over the node's rectangle and rewrites its corners when the size, colour, opacity
 * or loaded properties change. The quad is made in componentPreInitialize; before that
 * _updateColor returns early, so properties may load first.
 */
#include "mod/ftarvo/FColorNode.h"

#include "mod/engine/ProgramState.h"

FColorNode::FEPropertiesManagerObject FColorNode::FEPropertiesManagerObject::shared("1111-0000-FColorNode");

void FColorNode::FEPropertiesManagerObject::loadView(FColorNode& colorNode, FEPropertiesValueObject& properties) {
    colorNode.useGradient = properties.getBool("useGradient", false);
    colorNode.gradientColor2 = properties.getColor("gradientColor2", kDefaultGradientColor);
    colorNode._updateColor();
}

void FColorNode::propertiesManagers(Managers& managers) {
    FVertexDrawNode::propertiesManagers(managers);
    managers.add(&FEPropertiesManagerObject::shared);
}

void FColorNode::componentPreInitialize() {
    node->setProgramState(new engine::ProgramState(engine::BuiltinProgram::PositionColor));
    addQuad({}, {}, {});
    _updateColor();
}

void FColorNode::_updateColor() {
    if (vertices.isEmpty()) return;  // Not initialised.

    const engine::Color3B color = node->color();
    const uint8_t opacity = node->displayedOpacity();
    // Premultiplies a channel: 200 at opacity 128 gives 200 * 128 / 255 = 100. The product is
    // computed as an int, so it does not wrap at 255.
    const auto faded = [opacity](uint8_t channel) { return static_cast<uint8_t>(channel * opacity / 255); };
    const engine::Color4B bottom{faded(color.r), faded(color.g), faded(color.b), opacity};
    const engine::Color4B top = useGradient ? gradientColor2 : bottom;
    const auto [width, height] = node->contentSize();

    // Bottom left, top left, top right, bottom right: the order in which the corners run round the
    // quad.
    vertices[0] = {.position = {0, 0, 0}, .color = bottom};
    vertices[1] = {.position = {0, height, 0}, .color = top};
    vertices[2] = {.position = {width, height, 0}, .color = top};
    vertices[3] = {.position = {width, 0, 0}, .color = bottom};
}
