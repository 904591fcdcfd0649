/*
 * Brings up SDL's video and its OpenGL ES 2 driver for the lifetime of one object, and answers
 * questions about the first screen. Windows must be opened after it is made and closed before it
 * goes.
 */
#include "desktop/Display.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "desktop/android/HostError.h"

namespace {

constexpr float kDotsPerInchAtScaleOne = 96;
constexpr float kMaxScale = 3;
constexpr WindowSize kAssumedScreen{1920, 1080};

}  // namespace

Display::Display() {
    // Left to itself, SDL falls back to a driver that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The hints come first because SDL chooses its video driver here.
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw HostError("there is no display to open a window on");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    if (SDL_GL_LoadLibrary(nullptr) != 0) {
        // The message is copied before SDL_Quit can clear it. A constructor that throws gets no
        // destructor call, so SDL is shut down by hand.
        const HostError error(std::string("OpenGL ES 2 is not available: ") + SDL_GetError());
        SDL_Quit();
        throw error;
    }
}

Display::~Display() {
    SDL_Quit();
}

float Display::scale() const {
    float dotsPerInch = kDotsPerInchAtScaleOne;
    SDL_GetDisplayDPI(0, nullptr, &dotsPerInch, nullptr);
    // At 110 dots per inch, 4.58 quarters round to 5, which gives 1.25. A reading of 0 is raised
    // to 1.
    return std::clamp(std::round(dotsPerInch / kDotsPerInchAtScaleOne * 4) / 4, 1.0f, kMaxScale);
}

WindowSize Display::usableSize() const {
    SDL_Rect bounds;
    return SDL_GetDisplayUsableBounds(0, &bounds) == 0 ? WindowSize{bounds.w, bounds.h} : kAssumedScreen;
}
