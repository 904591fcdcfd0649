#pragma once

#include <EGL/egl.h>

#include "desktop/android/Activity.h"

/// A GLES 2 context and its surface, with no display behind them, current on the thread that made them.
/// Failures are thrown as HostError.
class OffscreenSurface {
public:
    OffscreenSurface(const SurfaceFormat& format, int width, int height);
    ~OffscreenSurface();
    OffscreenSurface(const OffscreenSurface&) = delete;
    OffscreenSurface& operator=(const OffscreenSurface&) = delete;

    /// Keeps the context.
    void resize(int width, int height);
    /// Destroys the context and makes a new one.
    void replaceContext();
    /// Ends a frame where a window would show it, and waits until it is drawn, as showing it does with a software
    /// driver. Without it the driver queues frame after frame, each holding on to what it drew with, deleted textures
    /// too, and lets go of them at no set time.
    void present();

private:
    void _makeCurrent();
    void _destroyContext();

    EGLDisplay _display;
    EGLConfig _config = nullptr;
    EGLSurface _surface = EGL_NO_SURFACE;
    EGLContext _context = EGL_NO_CONTEXT;
};
