#pragma once

#include "desktop/Options.h"

/// The connection to the player's screen and its GL driver.
class Display {
public:
    /// Throws HostError when either is missing.
    Display();
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    /// The pixels to a point that the screen's resolution suggests, in quarters and at least 1.
    float scale() const;
    /// The room that panels leave for a window, in the window system's units.
    WindowSize usableSize() const;
};
