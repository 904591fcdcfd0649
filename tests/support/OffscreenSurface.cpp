/*
 * Sets up EGL without a display, picks a config that fits the wanted format, and draws into a
 * pbuffer. Surface and context are replaced independently: resize() swaps the surface under the
 * living context, and replaceContext() swaps the context on the same surface. Both end by making
 * the new pair current, except for the first resize() in the constructor, when there is no context
 * yet.
 */
#include "tests/support/OffscreenSurface.h"

#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <cstdlib>
#include <utility>

#include "desktop/android/HostError.h"

namespace {

void require(bool succeeded, const std::string& step) {
    if (!succeeded) throw HostError("EGL cannot " + step + ": error " + std::to_string(eglGetError()));
}

EGLDisplay openDisplay() {
    // The same pixels on every machine, and one core for each of the tests that run side by side.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    // The closing 0 keeps a value that is already in the environment. Both variables have to be
    // set before eglInitialize, since the driver reads them as it starts.
    setenv("LP_NUM_THREADS", "0", 0);
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    require(eglInitialize(display, nullptr, nullptr), "start without a display");
    return display;
}

}  // namespace

OffscreenSurface::OffscreenSurface(const SurfaceFormat& format, int width, int height) : _display(openDisplay()) {
    // clang-format off
    const EGLint wanted[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
        EGL_RED_SIZE, format.red, EGL_GREEN_SIZE, format.green, EGL_BLUE_SIZE, format.blue,
        EGL_ALPHA_SIZE, format.alpha, EGL_DEPTH_SIZE, format.depth, EGL_STENCIL_SIZE, format.stencil,
        EGL_SAMPLES, format.samples, EGL_NONE};
    // clang-format on
    // Deeper colours are listed first.
    EGLConfig configs[64];
    EGLint count = 0;
    eglChooseConfig(_display, wanted, configs, std::size(configs), &count);
    // EGL takes the colour sizes as minimums, so a request for 5 bits of red can list configs with
    // 8 first. The loop passes over those until red is exactly as wanted. With no config at all,
    // _config stays null and the check below throws.
    for (EGLint i = 0, red = 0; i < count && red != format.red; ++i) {
        _config = configs[i];
        eglGetConfigAttrib(_display, _config, EGL_RED_SIZE, &red);
    }
    require(_config, "find the surface format");
    resize(width, height);
    replaceContext();
}

OffscreenSurface::~OffscreenSurface() {
    _destroyContext();
    eglDestroySurface(_display, _surface);
}

void OffscreenSurface::resize(int width, int height) {
    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    // The new surface is made before the old one goes, so the context can move straight from one
    // to the other.
    EGLSurface old = std::exchange(_surface, eglCreatePbufferSurface(_display, _config, size));
    require(_surface != EGL_NO_SURFACE, "make a surface");
    // The first call comes from the constructor, where replaceContext() then makes the surface
    // current.
    if (old == EGL_NO_SURFACE) return;
    _makeCurrent();
    eglDestroySurface(_display, old);
}

void OffscreenSurface::replaceContext() {
    if (_context != EGL_NO_CONTEXT) _destroyContext();
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    _context = eglCreateContext(_display, _config, EGL_NO_CONTEXT, version);
    require(_context != EGL_NO_CONTEXT, "make a context");
    _makeCurrent();
}

void OffscreenSurface::present() {
    // On a pbuffer eglSwapBuffers does nothing.
    glFinish();
}

void OffscreenSurface::_makeCurrent() {
    require(eglMakeCurrent(_display, _surface, _surface, _context), "make the context current");
}

void OffscreenSurface::_destroyContext() {
    // EGL puts off destroying a context for as long as it is current on a thread, so it is
    // released first.
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(_display, _context);
}
