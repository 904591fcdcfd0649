#pragma once

#include "mod/engine/Sprite.h"
#include "mod/ftarvo/FScopedAction.h"

/// A finished picture that can show again the order in which it was coloured. It is opaque: what is not coloured
/// yet is white paper with a faint trace of the picture. Main thread only.
class PictureReplay : public engine::Sprite {
public:
    /// Seconds from blank paper to the whole picture.
    static constexpr float kDuration = 10;

    /// An autoreleased sprite that shows the whole picture. `order` is a texture of the colouring-order image;
    /// without one the picture never changes.
    static PictureReplay* create(engine::Texture* picture, engine::Texture* order);

    /// Shows one moment of the colouring: from 1, before the first stroke, down to 0, after the last.
    void setLevel(float level);

    /// Plays from the start.
    void play();

    /// What the replay button does: skips to the end of a replay that is playing, and otherwise starts one.
    void toggle();

private:
    FScopedAction _replayAction;
    bool _isPlaying = false;
};
