/*
 * Opens a hidden window with a GL context, settles how many pixels make a point, sizes the window
 * and only then shows it. Sizes are chosen in points, drawn in pixels and given to SDL in the
 * window system's units. As _scale is pixels to a point and density() pixels to a unit, their
 * quotient turns points into units.
 */
#include "desktop/Window.h"

#include <SDL.h>
#include <png.h>

#include <algorithm>
#include <clocale>
#include <cmath>

#include "desktop/android/HostError.h"

namespace {

// In points.
constexpr WindowSize kPhone{390, 844};
constexpr WindowSize kTablet{820, 1100};
constexpr WindowSize kSmallest{320, 480};
constexpr int kTitleBarAndMargins = 64;
/// A phone on a low screen gets shorter before it gets narrower, down to this height over width.
constexpr float kSquattestPhone = 16.0f / 9;

SDL_Window* createHiddenWindow(const SurfaceFormat& format) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, format.samples);
    // In a UTF-8 locale SDL gives the title an encoding that X11's own tools cannot read.
    const std::string locale = std::setlocale(LC_CTYPE, nullptr);
    // The old name had to be copied first: this call may overwrite the buffer that setlocale
    // returned, and the locale could not be put back.
    std::setlocale(LC_CTYPE, "C");
    SDL_Window* window =
        SDL_CreateWindow("Rubi Tint", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kPhone.width, kPhone.height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    std::setlocale(LC_CTYPE, locale.c_str());
    return window;
}

WindowSize scaled(WindowSize size, float factor) {
    return {static_cast<int>(std::lround(size.width * factor)), static_cast<int>(std::lround(size.height * factor))};
}

// Works in points. A phone on a screen 768 high gets 704 of height and keeps its width of 390; on
// one 650 high it gets 586, and the width falls to 329. kSmallest must not exceed either device,
// as clamp needs its bounds in order.
WindowSize defaultSize(WindowSize screen, bool tablet) {
    const WindowSize device = tablet ? kTablet : kPhone;
    const int height = std::clamp(screen.height - kTitleBarAndMargins, kSmallest.height, device.height);
    const int width = tablet ? device.width : static_cast<int>(height / kSquattestPhone);
    return {std::clamp(std::min(width, screen.width), kSmallest.width, device.width), height};
}

}  // namespace

// Members are destroyed in reverse order of declaration, so the context goes before its window. A
// failure to make either one leaves _context null.
Window::Window(const Display& display, const Options& options, const SurfaceFormat& format)
    : _window(createHiddenWindow(format), SDL_DestroyWindow),
      _context(_window ? SDL_GL_CreateContext(_window.get()) : nullptr, SDL_GL_DeleteContext),
      _loss(_window.get()) {
    if (!_context) throw HostError(std::string("cannot open an OpenGL ES 2 window: ") + SDL_GetError());
    SDL_GL_SetSwapInterval(1);
    // A window system that scales windows by itself knows better than the screen's resolution.
    _scale = options.scale.value_or(density() > 1 ? density() : display.scale());
    // Needs _scale, so it must come after the line that sets it.
    _resizeFor(display, options);
    SDL_ShowWindow(_window.get());
}

WindowSize Window::pixelSize() const {
    WindowSize size{};
    SDL_GL_GetDrawableSize(_window.get(), &size.width, &size.height);
    return size;
}

float Window::density() const {
    int width = 1;
    SDL_GetWindowSize(_window.get(), &width, nullptr);
    return static_cast<float>(pixelSize().width) / static_cast<float>(width);
}

void Window::setIcon(const std::string& pngFile) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    // On failure libpng has already released what it held, so there is nothing to free.
    if (!png_image_begin_read_from_file(&png, pngFile.c_str())) return;
    png.format = PNG_FORMAT_RGBA;
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(png.width), static_cast<int>(png.height), 0,
                                                       SDL_PIXELFORMAT_RGBA32);
    if (icon && png_image_finish_read(&png, nullptr, icon->pixels, icon->pitch, nullptr)) {
        // SDL keeps its own copy of the picture, so the surface can be freed below.
        SDL_SetWindowIcon(_window.get(), icon);
    }
    SDL_FreeSurface(icon);
    png_image_free(&png);
}

void Window::present() {
    if (whyLost().empty()) SDL_GL_SwapWindow(_window.get());
}

void Window::_resizeFor(const Display& display, const Options& options) {
    // With a scale of 2 and a density of 1, a point is 2 units: a usable 2560x1440 becomes
    // 1280x720 points, and a phone of 369x656 points becomes 738x1312 units.
    const float unitsPerPoint = _scale / density();
    const WindowSize screen = scaled(display.usableSize(), 1 / unitsPerPoint);
    const WindowSize size = scaled(options.size.value_or(defaultSize(screen, options.tablet)), unitsPerPoint);
    const WindowSize smallest = scaled(kSmallest, unitsPerPoint);
    SDL_SetWindowSize(_window.get(), size.width, size.height);
    // SDL enlarges a window that is below its minimum, so the minimum is capped at the chosen
    // size; otherwise --size 200x200 would not hold.
    SDL_SetWindowMinimumSize(_window.get(), std::min(smallest.width, size.width),
                             std::min(smallest.height, size.height));
    SDL_SetWindowPosition(_window.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}
