#pragma once

#include "mod/core/FObjectsHeap.h"
#include "mod/ftarvo/FWindow.h"

class FScene;
class FTouchProcessorLayer;

/// The stack of a scene's open windows. Only the top window gets touches, and none while it opens or closes.
/// Misuse is reported as an assertion. Main thread only.
class FWindowsManager {
public:
    /// Seconds that an animated open or close takes.
    static constexpr float kAnimationDuration = 0.3f;

    explicit FWindowsManager(FScene& owner);
    FWindowsManager(const FWindowsManager&) = delete;
    FWindowsManager& operator=(const FWindowsManager&) = delete;
    virtual ~FWindowsManager();

    /// Puts the window on top and its node into the scene; nothing happens when it is already open. `onOpened` is
    /// called when it has opened, except for the first window of the stack when it is opened without animation.
    void open(FWindow* window, bool animated);
    /// Calls `onCloseBegan`, takes the window and its node out, and calls `onClosed`. Any open window may be closed;
    /// for another one nothing happens.
    void close(FWindow* window, bool animated);

    /// Bottom first. Copy it to walk it while windows may open or close.
    const FObjectsHeap<FWindow>& windows() const { return _windows; }
    FScene& scene() const { return _scene; }
    FTouchProcessorLayer* touchLayer() const { return _touchLayer; }

private:
    friend class FScene;

    void _showNode(FWindow& window);
    void _hideNode(FWindow& window);
    void _announceClose(FWindow& window);
    void _animate(FWindow& window, bool opening);
    void _finishOpening(FWindow& window);
    void _finishClosing(FWindow& window, bool wasAnimated);
    void _resolvTouchProcessor();

    FObjectsHeap<FWindow> _windows;
    FScene& _scene;
    FObjectWrapper<FTouchProcessorLayer> _touchLayer;
};
