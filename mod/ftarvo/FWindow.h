#pragma once

#include <functional>

#include "mod/FEPlayer/FEPropertiesManager.h"
#include "mod/core/FObjectWrapper.h"
#include "mod/engine/Action.h"
#include "mod/engine/FComponent.h"

class FWindowsManager;

/// Makes its node a window that covers the screen: the base of every screen and popup. It is shown by
/// FWindowsManager::open. Main thread only.
class FWindow : public FComponent {
public:
    struct FEPropertiesManagerObject : FEPropertiesManager<FWindow> {
        using FEPropertiesManager::FEPropertiesManager;
        static FEPropertiesManagerObject shared;
    };

    /// The look of opening and closing. A window without one simply appears and disappears.
    class StateAnimator : public FObjectRef {
    public:
        /// `state` runs from 0, closed, to 1, open.
        virtual void windowOnSetAnimationState(FWindow* window, float state) = 0;
        /// The window begins to open, animated or not.
        virtual void windowOnStartAnimationState(FWindow* window) = 0;
    };

    /// May open and close windows, its own included. The window and its node live until it has returned.
    using Callback = std::function<void(FWindow*)>;

    FObjectWrapper<StateAnimator> stateAnimator;
    /// Whether it is opening or closing. This field and the next two are written by the manager alone.
    bool isInStateAnimation = false;
    FObjectWrapper<engine::Action> stateAction;
    /// The manager it was opened on. Cleared by an animated close and by the manager's end; an immediate close
    /// leaves it set.
    FWindowsManager* pWindowsManager = nullptr;

    Callback onOpened;
    Callback onCloseBegan;
    Callback onClosed;

    /// Does nothing when the window is not open.
    void close(bool animated);

    /// Keeps the node over the whole visible area, whatever its anchor point.
    void componentUpdate(float dt) override;
    void componentOnDestroy() override;
    void propertiesManagers(Managers& managers) override;

private:
    friend class FWindowsManager;
    friend class FTransitionScene;

    /// Calls a callback that may be empty, and may replace itself while it runs.
    void _call(const Callback& callback);
    void _coverScreen();

    bool _isOpen = false;
    bool _isInCloseBegan = false;
};
