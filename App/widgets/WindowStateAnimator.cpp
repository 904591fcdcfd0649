/*
 * Turns a window's animation state, from 0 to 1, into the scale of its content and the opacity of
 * its backdrop.
 */
#include "App/widgets/WindowStateAnimator.h"

#include "mod/engine/Actions.h"

void WindowStateAnimator::windowOnStartAnimationState(FWindow*) {
    if (_colorNode) _colorNode->setCascadeOpacity(true);
}

void WindowStateAnimator::windowOnSetAnimationState(FWindow*, float state) {
    if (_scaleNode) _scaleNode->setScale(engine::backEaseOut(state));
    if (!_colorNode) return;
    // Halfway, a limit of 150 gives 75. The state goes in without the easing, whose overshoot
    // would not fit a uint8_t at 255.
    const auto opacity = static_cast<uint8_t>(state * static_cast<float>(_maxOpacity));
    _colorNode->enumerateChildren([opacity](engine::Node* node) {
        node->setDisplayedOpacity(opacity);
        return true;
    });
}
