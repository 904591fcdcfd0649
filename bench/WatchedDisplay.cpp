/*
 * Starts a program on a private X server and judges its progress from the pixels of the root
 * window, over an X connection of its own. One row of pixels decides both questions: run waits
 * until it is blank before starting a program, and waitForTabBar waits until it has colour.
 */
#include "bench/WatchedDisplay.h"

#include <chrono>

#include "bench/Samples.h"
#include "tests/support/ProgramWatch.h"

// Last, because its macros take everyday names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

/// From the bottom of the screen to a row of pixels that crosses the tabs' icons.
constexpr int kTabIconsHeight = 36;
constexpr unsigned long kWhite = 0xffffff;

constexpr auto kTimeBetweenLooks = std::chrono::milliseconds(2);

std::string sizeText(int width, int height) {
    return std::to_string(width) + 'x' + std::to_string(height);
}

}  // namespace

struct WatchedDisplay::Connection {
    // The display is null when it could not be opened, and the constructor then throws with this
    // object already made.
    ~Connection() {
        if (display) XCloseDisplay(display);
    }

    Display* display = nullptr;
};

WatchedDisplay::WatchedDisplay(engine::Size size)
    : _width(static_cast<int>(size.width)),
      _height(static_cast<int>(size.height)),
      _server(sizeText(_width, _height)),
      _connection(std::make_unique<Connection>()) {
    _connection->display = XOpenDisplay(_server.name().c_str());
    require(_connection->display, "an X server");
}

// Defined here, where Connection is a complete type, as unique_ptr needs in order to delete it.
WatchedDisplay::~WatchedDisplay() = default;

std::unique_ptr<Process> WatchedDisplay::run(const std::string& program, std::vector<std::string> options) const {
    // The last window goes a moment after its process.
    require(waitUntil([this] { return !_showsTabBar(); }), "an empty screen");
    // The program goes first and the caller's options follow the size.
    options.insert(options.begin(), {RUBITINT_BUILD_DIR "/bin/" + program, "--size", sizeText(_width, _height)});
    return std::make_unique<Process>(options, _server.playerEnvironment());
}

void WatchedDisplay::waitForTabBar(Process& program) const {
    ProgramWatch watch(program);
    const bool isShown = watch.await([this] { return _showsTabBar(); }, kTimeBetweenLooks);
    require(isShown, "the window to show a frame, but the program " + watch.state());
}

void WatchedDisplay::drag(const std::vector<engine::Vec2>& path) const {
    std::vector<std::string> commands;
    for (const engine::Vec2& point : path) {
        const glm::ivec2 pixel(point);
        // The scene counts y from the bottom and X from the top: on a screen 844 high, y 36
        // becomes 808.
        commands.insert(commands.end(), {"mousemove", std::to_string(pixel.x), std::to_string(_height - pixel.y)});
        // Comparing addresses presses the button once, even if a later point equals the first.
        if (&point == &path.front()) commands.insert(commands.end(), {"mousedown", "1"});
    }
    commands.insert(commands.end(), {"mouseup", "1"});
    _server.xdotool(commands);
}

bool WatchedDisplay::_showsTabBar() const {
    Display* display = _connection->display;
    XImage* row =
        XGetImage(display, DefaultRootWindow(display), 0, _height - kTabIconsHeight, _width, 1, AllPlanes, ZPixmap);
    bool isDrawn = false;
    for (int x = 0; x < _width; ++x) {
        // The mask keeps the 24 colour bits, so any higher bits cannot make black or white look
        // like a colour.
        const unsigned long color = XGetPixel(row, x, 0) & kWhite;
        isDrawn |= color != 0 && color != kWhite;
    }
    XDestroyImage(row);
    return isDrawn;
}
