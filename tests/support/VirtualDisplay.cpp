/*
 * Runs an Xvfb server as a child process for as long as the object lives, and builds the
 * environment that leads other processes to it.
 */
#include "tests/support/VirtualDisplay.h"

#include <gtest/gtest.h>

VirtualDisplay::VirtualDisplay(const std::string& size)
    : _server({"Xvfb", "-displayfd", "1", "-screen", "0", size + "x24", "-dpi", "96", "-nolisten", "tcp", "-noreset"}) {
    // With -displayfd 1 the server prints its display number and a newline once it is ready, so
    // the newline ends the wait. A server that has died ends it too, and the next check then shows
    // its errors.
    EXPECT_TRUE(waitUntil([this] { return _server.output().ends_with('\n') || !_server.isRunning(); }));
    EXPECT_TRUE(_server.isRunning()) << _server.errors();
}

std::string VirtualDisplay::name() const {
    const std::string number = _server.output();
    // Output "99\n" gives ":99".
    return ':' + number.substr(0, number.find('\n'));
}

std::vector<std::string> VirtualDisplay::playerEnvironment() const {
    return {"DISPLAY=" + name(), "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
}

std::vector<std::string> VirtualDisplay::environment() const {
    std::vector<std::string> changes = playerEnvironment();
    changes.emplace_back("LP_NUM_THREADS=1");
    return changes;
}

std::string VirtualDisplay::xdotool(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), "xdotool");
    Process tool(arguments, environment());
    tool.wait();
    return tool.output();
}
