/*
 * Tracks one finger on a button and reports presses to handlers, and clicks or long taps to
 * callbacks. touchBegan claims the finger, touchMove releases and presses the button again as it
 * leaves and returns, and touchEnded decides whether it was a click. Callbacks may drop the
 * button, so the methods that run them hold a reference to it.
 */
#include "mod/ftarvo/FButtonPerformer.h"

#include <algorithm>

#include "mod/ftarvo/FTouchBeganData.h"
#include "mod/ftarvocore/FDelayCallback.h"

namespace {

bool isOnButton(const FTouchProcessorLayer::ActivePerformer* active) {
    const engine::Node* node = active->performer->node;
    return node && node->fGetComponent<FButtonPerformer>();
}

/// Takes a copy, because a callback may replace itself while it runs.
void call(FButtonPerformer::Callback callback, FButtonPerformer* button) {
    if (callback) callback(button);
}

}  // namespace

void FButtonPerformer::setPressed() {
    _isPressed = true;
    _tellHandlers([this](IHandler& handler) { handler.buttonOnActivate(this); });
}

void FButtonPerformer::setUnpressed(bool endedNormally, bool movedOut) {
    _isPressed = false;
    _tellHandlers([&](IHandler& handler) { handler.buttonOnDeactivate(this, endedNormally, movedOut); });
}

bool FButtonPerformer::touchBegan(engine::Touch* touch, engine::Node*, const FTouchBeganData& data) {
    if (_isPressed) {
        // The button may have been pressed by setPressed without a finger; the first to arrive is
        // then adopted. A further finger is accepted but not followed.
        if (!_touch) _touch = touch;
        return true;
    }
    // One button at a time: a finger is refused while another active performer sits on a button.
    if (std::ranges::any_of(*data.activePerformers, isOnButton)) return false;

    const FObjectWrapper<FComponent> self(this);
    _touch = touch;
    _isLongTapFired = false;
    setPressed();
    if (isEnableLongTap && node) {
        _longTapAction.run(*node, FDelayCallback::create(kLongTapDelay, [this] { _fireLongTap(); }));
    }
    return true;
}

void FButtonPerformer::touchMove(engine::Touch* touch, engine::Node* ownNode) {
    if (touch != _touch) return;
    const bool isInside = touchIsInSelf(touch, ownNode);
    // Handlers hear only of crossings of the edge, not of every move.
    if (isInside == _isPressed) return;
    if (isInside) {
        setPressed();
    } else {
        setUnpressed(false, true);
    }
}

void FButtonPerformer::touchEnded(engine::Touch* touch, engine::Node*, bool ended) {
    if (touch != _touch) return;
    _touch = nullptr;

    const FObjectWrapper<FComponent> self(this);
    // Kept because setUnpressed clears the flag. A finger that slid out and lifted there was not
    // pressed, so it makes no click.
    const bool wasPressed = _isPressed;
    if (wasPressed) setUnpressed(ended, false);
    _longTapAction.stop();
    // A cancelled touch, or one whose long tap has fired, does not click either.
    if (!wasPressed || !ended || _isLongTapFired) return;
    takeOver(touch);
    call(onClick, this);
}

void FButtonPerformer::componentOnDestroy() {
    FTouchControl::componentOnDestroy();
    _longTapAction.stop();
}

void FButtonPerformer::_tellHandlers(const std::function<void(IHandler&)>& tell) {
    const FObjectWrapper<FComponent> self(this);
    // A handler may change the list while it is told. If the first of two removes the second, the
    // copy still lists the second, but the check below skips it.
    const FHeap<IHandler*> snapshot = handlers;
    for (IHandler* handler : snapshot) {
        // One that has been removed meanwhile may be gone.
        if (handlers.indexof(handler) >= 0) tell(*handler);
    }
}

void FButtonPerformer::_fireLongTap() {
    const FObjectWrapper<FComponent> self(this);
    const FObjectWrapper<engine::Node> heldNode(node);
    // This button's own touches are cancelled before all the others.
    FTouchProcessorLayer::cancelEverywhere([this](const auto& active) { return active.performer->handler == this; });
    FTouchProcessorLayer::cancelEverywhere();
    // Stays set until touchBegan starts a new press, so touchEnded cannot add a click to this one.
    _isLongTapFired = true;
    _longTapAction.stop();
    call(onLongTap, this);
}

FButtonPerformer::FEPropertiesManagerObject FButtonPerformer::FEPropertiesManagerObject::shared(
    "1111-0000-FButtonPerformer");

void FButtonPerformer::FEPropertiesManagerObject::loadView(FButtonPerformer& button,
                                                           FEPropertiesValueObject& properties) {
    button.isEnableLongTap = properties.getBool("isEnableLongTap", false);
}

void FButtonPerformer::propertiesManagers(Managers& managers) {
    FComponent::propertiesManagers(managers);
    managers.add(&FEPropertiesManagerObject::shared);
}
