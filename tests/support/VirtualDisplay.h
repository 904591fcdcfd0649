#pragma once

#include <string>
#include <vector>

#include "tests/support/Process.h"

/// An X server of the test's own, for playing the real window.
class VirtualDisplay {
public:
    /// `size` is "WxH" in pixels.
    explicit VirtualDisplay(const std::string& size = "1280x1024");

    /// ":NUMBER".
    std::string name() const;
    /// For a Process that is to open its windows here.
    std::vector<std::string> playerEnvironment() const;
    /// The same for one of several tests that run side by side, each drawing on one core.
    std::vector<std::string> environment() const;

    /// Sends `number` to the X server: SIGKILL ends it as a crash would, SIGSTOP freezes it until SIGCONT.
    void signalServer(int number) { _server.signal(number); }

    /// Runs xdotool here and answers its output.
    std::string xdotool(std::vector<std::string> arguments) const;

private:
    Process _server;
};
