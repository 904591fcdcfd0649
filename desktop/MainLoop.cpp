#include "desktop/MainLoop.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>
#include <utility>
#include <vector>

namespace {

/// No finger of a touch screen has a negative id.
constexpr TouchInput::FingerId kLeftButton = -1;
/// How long a signal may go unnoticed while the window is minimised.
constexpr int kBackgroundWakeMilliseconds = 100;

std::atomic<bool> gQuitSignalled = false;

double now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool isMotion(const SDL_Event& event) {
    return event.type == SDL_MOUSEMOTION || event.type == SDL_FINGERMOTION;
}

}  // namespace

void MainLoop::catchQuitSignals() {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { gQuitSignalled = true; });
}

bool MainLoop::hasQuitSignalCome() {
    return gQuitSignalled;
}

MainLoop::MainLoop(Activity& activity, Window& window)
    : _activity(activity), _window(window), _input(window.scale(), std::bind_front(&Activity::touches, &activity)) {}

void MainLoop::run() {
    _activity.surfaceCreated(_window.pixelSize().width, _window.pixelSize().height);
    _lastEventsTime = _lastFrameTime = _nextFrameTime = now();
    while (!_isClosed && !gQuitSignalled && _window.whyLost().empty()) {
        if (_isInBackground) {
            SDL_WaitEventTimeout(nullptr, kBackgroundWakeMilliseconds);
        } else {
            std::this_thread::sleep_for(std::chrono::duration<double>(_nextFrameTime - now()));
        }
        // After the wait, so that the frame shows the newest touches.
        _handleEvents();
        if (!_isInBackground) _runFrame();
    }
    _enterBackground(now());
    _activity.surfaceDestroyed();
}

void MainLoop::_runFrame() {
    const double time = now();
    const auto dt = static_cast<float>(time - std::exchange(_lastFrameTime, time));
    _input.update(dt, time);
    const bool isWarned = _memory.hasPassedLimit(time);
    if (isWarned) _activity.reportLowMemory();
    if (_activity.frame(dt)) _window.present();
    // After the frame, which releases what the game let go of in answer.
    if (isWarned) _memory.releaseFreedMemory();
    // A late frame is not made up for with a burst of early ones.
    _nextFrameTime = std::max(_nextFrameTime + _activity.frameInterval(), time);
}

// SDL stamps events when it fetches them, so those of one frame all carry one time and a flick would have no speed.
// The motions are spread evenly over the time since the last fetch instead.
void MainLoop::_handleEvents() {
    std::vector<SDL_Event> events;
    for (SDL_Event event; SDL_PollEvent(&event);) events.push_back(event);

    const double end = now();
    double time = std::exchange(_lastEventsTime, end);
    const auto motions = std::ranges::count_if(events, isMotion);
    const double timePerMotion = (end - time) / static_cast<double>(std::max<ptrdiff_t>(motions, 1));
    for (const SDL_Event& event : events) {
        if (isMotion(event)) time += timePerMotion;
        _handle(event, time);
    }
}

void MainLoop::_handle(const SDL_Event& event, double time) {
    switch (event.type) {
        case SDL_QUIT: _isClosed = true; break;
        case SDL_WINDOWEVENT: _handleWindow(event.window, time); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: _handleButton(event.button, time); break;
        case SDL_MOUSEWHEEL: _handleWheel(event.wheel, time); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: _handleFinger(event.tfinger, time); break;
        case SDL_MOUSEMOTION:
            _input.fingerMoved(kLeftButton, _toPixels(event.motion.x, event.motion.y), time);
            _input.grabMoved(_toPixels(event.motion.x, event.motion.y), time);
            break;
    }
}

void MainLoop::_handleWindow(const SDL_WindowEvent& event, double time) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: _enterBackground(time); break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: _enterForeground(time); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            _input.cancelAll(time);
            _activity.surfaceResized(_window.pixelSize().width, _window.pixelSize().height);
            break;
    }
}

void MainLoop::_handleButton(const SDL_MouseButtonEvent& event, double time) {
    const glm::vec2 position = _toPixels(event.x, event.y);
    const bool isDown = event.state == SDL_PRESSED;
    if (event.button == SDL_BUTTON_LEFT) {
        isDown ? _input.fingerDown(kLeftButton, position, time) : _input.fingerUp(kLeftButton, position, time);
    } else if (event.button == SDL_BUTTON_RIGHT) {
        isDown ? _input.grab(position, time) : _input.release(time);
    }
}

void MainLoop::_handleWheel(const SDL_MouseWheelEvent& event, double time) {
    const glm::vec2 position = _toPixels(event.mouseX, event.mouseY);
    if (SDL_GetModState() & KMOD_CTRL) {
        _input.zoom(position, event.preciseY, time);
    } else if (SDL_GetModState() & KMOD_SHIFT) {
        _input.scroll(position, {event.preciseY - event.preciseX, 0}, time);
    } else {
        _input.scroll(position, {-event.preciseX, event.preciseY}, time);
    }
}

void MainLoop::_handleFinger(const SDL_TouchFingerEvent& event, double time) {
    // A touchpad's fingers are not on the picture.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const WindowSize size = _window.pixelSize();
    const glm::vec2 position = glm::vec2(event.x, event.y) * glm::vec2(size.width, size.height);
    switch (event.type) {
        case SDL_FINGERDOWN: _input.fingerDown(event.fingerId, position, time); break;
        case SDL_FINGERMOTION: _input.fingerMoved(event.fingerId, position, time); break;
        case SDL_FINGERUP: _input.fingerUp(event.fingerId, position, time); break;
    }
}

void MainLoop::_enterBackground(double time) {
    if (std::exchange(_isInBackground, true)) return;
    _input.cancelAll(time);
    _activity.pause();
}

void MainLoop::_enterForeground(double time) {
    if (!std::exchange(_isInBackground, false)) return;
    _lastFrameTime = _nextFrameTime = time;
    _activity.resume();
}

// The middle of the pixel that the pointer is on.
glm::vec2 MainLoop::_toPixels(int x, int y) const {
    return (glm::vec2(x, y) + 0.5f) * _window.density();
}
