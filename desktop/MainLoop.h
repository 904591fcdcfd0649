#pragma once

#include <SDL_events.h>

#include "desktop/MemoryWatch.h"
#include "desktop/TouchInput.h"
#include "desktop/Window.h"

/// Plays the game in the window: hands the window's events to the activity, and runs frames at the game's pace.
class MainLoop {
public:
    /// Makes SIGINT, SIGTERM and SIGHUP close the game as the window's button does, even before it runs.
    static void catchQuitSignals();
    /// True once one of them has come. Any thread.
    static bool hasQuitSignalCome();

    MainLoop(Activity& activity, Window& window);

    /// Launches the game and returns when it is closed or its window is lost: in the background, and done with GL.
    void run();

private:
    void _runFrame();
    void _handleEvents();
    void _handle(const SDL_Event& event, double time);
    void _handleWindow(const SDL_WindowEvent& event, double time);
    void _handleButton(const SDL_MouseButtonEvent& event, double time);
    void _handleWheel(const SDL_MouseWheelEvent& event, double time);
    void _handleFinger(const SDL_TouchFingerEvent& event, double time);
    void _enterBackground(double time);
    void _enterForeground(double time);
    glm::vec2 _toPixels(int x, int y) const;

    Activity& _activity;
    Window& _window;
    TouchInput _input;
    MemoryWatch _memory;
    bool _isClosed = false;
    bool _isInBackground = false;
    /// Seconds on the steady clock.
    double _lastEventsTime = 0;
    double _lastFrameTime = 0;
    double _nextFrameTime = 0;
};
