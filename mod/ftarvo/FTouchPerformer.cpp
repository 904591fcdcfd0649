/*
 * Links a node to its touch handler. Both ways of going away, that of the handler and that of the
 * performer itself, cancel the held touches on every live layer, because the touch may belong to a
 * scene other than the newest.
 */
#include "mod/ftarvo/FTouchPerformer.h"

#include "mod/core/FAssert.h"
#include "mod/ftarvo/FTouchProcessorLayer.h"

bool FTouchPerformer::IHandler::touchIsInSelf(engine::Touch* touch, engine::Node* node) {
    const engine::Vec2 point = node->toNodeSpace(touch->location());
    const engine::Size size = node->contentSize();
    return point.x >= 0 && point.x <= size.width && point.y >= 0 && point.y <= size.height;
}

void FTouchPerformer::anullateHandler(IHandler* owner) {
    if (owner != handler) return FAssert::report();
    // Must come before the handler is cleared: the layer skips a performer without one, and the
    // owner would miss its touchEnded.
    FTouchProcessorLayer::cancelEverywhere([owner](const auto& active) { return active.performer->handler == owner; });
    handler = nullptr;
}

void FTouchPerformer::componentOnDestroy() {
    FTouchProcessorLayer::cancelEverywhere([this](const auto& active) { return active.performer == this; });
}

FTouchPerformer::FEPropertiesManagerObject FTouchPerformer::FEPropertiesManagerObject::shared(
    "1111-0000-FTouchPerformer");

void FTouchPerformer::FEPropertiesManagerObject::loadJson(FTouchPerformer& performer, const Json::Value& json,
                                                          bool useDefaults) {
    // The first argument is true when defaults are asked for, and the present value otherwise.
    performer.isActive = feDeserializeV(useDefaults || performer.isActive, json["isActive"]);
}

void FTouchPerformer::propertiesManagers(Managers& managers) {
    FComponent::propertiesManagers(managers);
    managers.add(&FEPropertiesManagerObject::shared);
}
