#pragma once

#include <stdexcept>

/// Why the game cannot start or go on, in one line for the player.
class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
