#pragma once

#include <string>
#include <vector>

#include "tests/support/Process.h"

/// An X server of the test's own, for playing the real window.
class VirtualDisplay {
public:
    VirtualDisplay();

    /// For a Process that is to open its windows here.
    std::vector<std::string> environment() const;

    /// Runs xdotool here and answers its output.
    std::string xdotool(std::vector<std::string> arguments) const;

private:
    Process _server;
};
