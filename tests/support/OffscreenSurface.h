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

private:
    void _makeCurrent();
    void _destroyContext();

    EGLDisplay _display;
    EGLConfig _config = nullptr;
    EGLSurface _surface = EGL_NO_SURFACE;
    EGLContext _context = EGL_NO_CONTEXT;
};
