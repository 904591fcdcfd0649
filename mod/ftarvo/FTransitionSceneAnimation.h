#pragma once

#include "mod/core/FObjectRef.h"

namespace engine {
class Node;
}

/// Supplies the covers that hide a change of scene. Each call makes a new node, which needs no owner yet. The two
/// popups are opened as windows, so their look comes from the FWindow that they carry.
class FTransitionSceneAnimation : public FObjectRef {
public:
    /// The cover that closes over the new scene.
    virtual engine::Node* transitionCreateInPopup() = 0;
    /// What is shown between the two scenes.
    virtual engine::Node* transitionCreateTransitionScene() = 0;
    /// The cover that opens over the old scene.
    virtual engine::Node* transitionCreateOutPopup() = 0;
};
