#pragma once

#include <functional>

#include "mod/engine/Action.h"

/// Calls a function on every step with the progress from 0 to 1. Unless it is stopped, the last call has exactly 1.
class FScheduleCallback : public engine::IntervalAction {
public:
    using Callback = std::function<void(float t)>;

    /// Autoreleased, as are the copies that clone() and reverse() make. Both copies run forwards.
    static FScheduleCallback* create(float duration, Callback callback) {
        return engine::create<FScheduleCallback>(duration, std::move(callback));
    }
    FScheduleCallback(float duration, Callback callback) : IntervalAction(duration), _callback(std::move(callback)) {}

    FScheduleCallback* clone() const { return create(duration(), _callback); }
    FScheduleCallback* reverse() const { return clone(); }

    void update(float t) override {
        if (_callback) _callback(t);
    }

private:
    Callback _callback;
};
