#pragma once

#include "mod/engine/Action.h"
#include "mod/engine/Node.h"

/// Holds one running action, and stops it when it is replaced or the holder goes. So the action's callback may
/// safely point at the holder's owner. Main thread only.
class FScopedAction {
public:
    FScopedAction() = default;
    FScopedAction(const FScopedAction&) = delete;
    FScopedAction& operator=(const FScopedAction&) = delete;
    ~FScopedAction() { stop(); }

    void run(engine::Node& target, engine::Action* action) {
        stop();
        _action = target.runAction(action);
    }

    void stop() {
        if (_action) _action->cancel();
        _action.clear();
    }

private:
    FObjectWrapper<engine::Action> _action;
};
