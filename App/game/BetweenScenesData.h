#pragma once

#include "mod/core/FObjectRef.h"

/// What the painting screen hands to the library when the player leaves a picture.
class BetweenScenesData : public FObjectRef {
public:
    /// The library is to ask for leave to send notifications.
    bool registerPushes = false;
    /// The library is to offer the rate prompt.
    bool showRate = false;
    /// How many pictures the player has completed, repeats included.
    int completedCount = 0;
};
