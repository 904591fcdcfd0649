#pragma once

#include <memory>
#include <string>

#include "desktop/Display.h"
#include "desktop/WindowLoss.h"
#include "desktop/android/Activity.h"

struct SDL_Window;

/// The game's window, with a GL context that is current on the thread that made it.
class Window {
public:
    /// Throws HostError when the display cannot give such a window.
    Window(const Display& display, const Options& options, const SurfaceFormat& format);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Pixels to a point.
    float scale() const { return _scale; }
    WindowSize pixelSize() const;
    /// Pixels to a unit of the window system, in which the pointer is reported.
    float density() const;

    /// A file that is no PNG image leaves the window with the desktop's plain icon.
    void setIcon(const std::string& pngFile);

    /// Empty while the window can show frames, else why it never will again, in a few words for the player. Any thread.
    std::string whyLost() const { return _loss.why(); }

    /// Shows what was drawn. Does nothing once the window is lost.
    void present();

private:
    void _resizeFor(const Display& display, const Options& options);

    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    WindowLoss _loss;
    float _scale = 1;
};
