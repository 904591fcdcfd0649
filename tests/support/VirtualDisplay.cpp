#include "tests/support/VirtualDisplay.h"

#include <gtest/gtest.h>

VirtualDisplay::VirtualDisplay()
    : _server(
          {"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-dpi", "96", "-nolisten", "tcp", "-noreset"}) {
    EXPECT_TRUE(waitUntil([this] { return _server.output().ends_with('\n') || !_server.isRunning(); }));
    EXPECT_TRUE(_server.isRunning()) << _server.errors();
}

std::vector<std::string> VirtualDisplay::environment() const {
    const std::string number = _server.output();
    return {"DISPLAY=:" + number.substr(0, number.find('\n')), "WAYLAND_DISPLAY", "SDL_VIDEODRIVER",
            "LP_NUM_THREADS=1"};
}

std::string VirtualDisplay::xdotool(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), "xdotool");
    Process tool(arguments, environment());
    tool.wait();
    return tool.output();
}
