#pragma once

#include "mod/ftarvo/FTransitionSceneAnimation.h"

/// Hides a change of screen behind white: it fades in, holds while the next screen is built, and fades out.
class TransitionSceneAnimation : public FTransitionSceneAnimation {
public:
    engine::Node* transitionCreateInPopup() override;
    engine::Node* transitionCreateTransitionScene() override;
    engine::Node* transitionCreateOutPopup() override;

private:
    class Popup;
};
