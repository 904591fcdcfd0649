#pragma once

#include <atomic>
#include <string>

struct SDL_Window;
union SDL_Event;
struct _XDisplay;
struct xcb_connection_t;

/// Notices that a window can never show a frame again: the connection to its X server broke (the server ended, or
/// the session closed), or another program destroyed the window. Only X11 windows are watched.
///
/// On a broken connection the GL driver's swap does not fail: it spins for minutes on requests that go nowhere. So a
/// lost window must not be presented, and a swap already under way when the server ends cannot be relied on to return.
///
/// Made and destroyed on the main thread, which must pump SDL's events; `why()` may be asked on any thread.
class WindowLoss {
public:
    explicit WindowLoss(SDL_Window* window);
    /// Before SDL's display closes.
    ~WindowLoss();
    WindowLoss(const WindowLoss&) = delete;
    WindowLoss& operator=(const WindowLoss&) = delete;

    /// Empty while the window can show frames, else why it never will again, in a few words for the player.
    std::string why() const;

private:
    static int _watch(void* self, SDL_Event* event);

    /// Null but on X11.
    _XDisplay* _display = nullptr;
    xcb_connection_t* _connection = nullptr;
    unsigned long _xWindow = 0;
    /// Set by Xlib, which would otherwise end the process from deep within SDL's event pump.
    std::atomic<bool> _hasXlibGivenUp = false;
    std::atomic<bool> _isDestroyed = false;
};
