/*
 * Keeps the clipping region equal to the node's own rectangle by renewing it after each size
 * change, and adds the class's properties manager after those of its base.
 */
#include "mod/ftarvo/FClippingRectangleNode.h"

FClippingRectangleNode::FEPropertiesManagerObject FClippingRectangleNode::FEPropertiesManagerObject::shared(
    "vexi7-0000-classFClippingRectangleNode");

void FClippingRectangleNode::propertiesManagers(Managers& managers) {
    ClippingRectangleNode::propertiesManagers(managers);
    managers.add(&FEPropertiesManagerObject::shared);
}

void FClippingRectangleNode::setContentSize(engine::Size size) {
    ClippingRectangleNode::setContentSize(size);
    // Read back, because a component's hook may have set another size.
    setClippingRegion({0, 0, contentSize().width, contentSize().height});
}
