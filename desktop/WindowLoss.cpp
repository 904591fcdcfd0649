#include "desktop/WindowLoss.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib-xcb.h>
#include <poll.h>

namespace {

/// Xlib marks the connection broken and fails every later call once this returns.
void noteThatXlibGaveUp(Display*, void* hasGivenUp) {
    static_cast<std::atomic<bool>*>(hasGivenUp)->store(true);
}

/// Without reading from the connection, which Xlib owns.
bool hasHungUp(xcb_connection_t* connection) {
    pollfd socket{xcb_get_file_descriptor(connection), POLLRDHUP, 0};
    return poll(&socket, 1, 0) == 1 && (socket.revents & (POLLRDHUP | POLLHUP | POLLERR));
}

SDL_SysWMinfo systemInfo(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info)) info.subsystem = SDL_SYSWM_UNKNOWN;
    return info;
}

}  // namespace

WindowLoss::WindowLoss(SDL_Window* window) {
    const SDL_SysWMinfo info = systemInfo(window);
    if (info.subsystem != SDL_SYSWM_X11) return;
    _display = info.info.x11.display;
    _connection = XGetXCBConnection(_display);
    _xWindow = info.info.x11.window;
    XSetIOErrorExitHandler(_display, noteThatXlibGaveUp, &_hasXlibGivenUp);
    // SDL passes the X server's word of the window's destruction on only as a system event.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    SDL_AddEventWatch(_watch, this);
}

WindowLoss::~WindowLoss() {
    if (!_display) return;
    SDL_DelEventWatch(_watch, this);
    XSetIOErrorExitHandler(_display, nullptr, nullptr);
}

std::string WindowLoss::why() const {
    // The driver's swap would be the first to hear of a server that has ended since the last look.
    if (_hasXlibGivenUp || (_connection && (xcb_connection_has_error(_connection) || hasHungUp(_connection)))) {
        return "lost the connection to the display";
    }
    if (_isDestroyed) return "another program closed the window";
    return {};
}

// The message lives only while SDL hands it to its watchers.
int WindowLoss::_watch(void* self, SDL_Event* event) {
    auto& loss = *static_cast<WindowLoss*>(self);
    if (event->type != SDL_SYSWMEVENT || event->syswm.msg->subsystem != SDL_SYSWM_X11) return 0;
    const XEvent& x = event->syswm.msg->msg.x11.event;
    if (x.type == DestroyNotify && x.xdestroywindow.window == loss._xWindow) loss._isDestroyed = true;
    return 0;
}
