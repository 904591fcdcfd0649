/*
 * Ties a control to its node's performer and lets it settle a shared touch with its rivals, which
 * are found by the same filter for asking and for cancelling.
 */
#include "mod/ftarvo/FTouchControl.h"

#include "mod/ftarvo/FTouchProcessorLayer.h"

namespace {

FTouchProcessorLayer::Filter rivalsOf(const FTouchPerformer::IHandler* control, const engine::Touch* touch) {
    return [=](const auto& active) { return active.touch == touch && active.performer->handler != control; };
}

}  // namespace

FTouchControl::~FTouchControl() {
    // A component that is replaced by another of its class gets no destroy hook.
    if (_performer && _performer->handler == this) _performer->handler = nullptr;
}

void FTouchControl::componentPreInitialize() {
    _performer = node->fRequireComponent<FTouchPerformer>();
    _performer->handler = this;
}

void FTouchControl::componentOnDestroy() {
    // Touches still held are reported as cancelled here, while the control can still answer.
    if (_performer) _performer->anullateHandler(this);
    _performer.clear();
}

bool FTouchControl::isSharing(const engine::Touch* touch) const {
    return FTouchProcessorLayer::isHeldAnywhere(rivalsOf(this, touch));
}

void FTouchControl::takeOver(const engine::Touch* touch) {
    FTouchProcessorLayer::cancelEverywhere(rivalsOf(this, touch));
}
