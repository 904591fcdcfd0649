#pragma once

#include <memory>
#include <string>
#include <vector>

#include "mod/engine/Geometry.h"
#include "tests/support/VirtualDisplay.h"

/// An X server whose whole screen one window fills, and an eye on that screen.
class WatchedDisplay {
public:
    explicit WatchedDisplay(engine::Size size);
    ~WatchedDisplay();

    /// Starts bin/`program`, which takes the game's options, in a window that fills the screen.
    std::unique_ptr<Process> run(const std::string& program, std::vector<std::string> options) const;

    /// Waits until the place of the library's tab bar shows anything but black, as the empty screen is, and white, as
    /// all that comes before the library is, for as long as `program` is at work on it. Throws when it does not.
    void waitForTabBar(Process& program) const;

    /// Moves the pointer along `path`, in the scene's points, with the left button down.
    void drag(const std::vector<engine::Vec2>& path) const;

private:
    struct Connection;

    bool _showsTabBar() const;

    int _width;
    int _height;
    VirtualDisplay _server;
    std::unique_ptr<Connection> _connection;
};
