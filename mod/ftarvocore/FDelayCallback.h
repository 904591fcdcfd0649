#pragma once

#include <functional>

#include "mod/engine/Action.h"

/// Calls a function once, when its duration has passed; with duration 0, on its first step.
class FDelayCallback : public engine::IntervalAction {
public:
    using Callback = std::function<void()>;

    /// Autoreleased, as are the copies that clone() and reverse() make.
    static FDelayCallback* create(float duration, Callback callback) {
        return engine::create<FDelayCallback>(duration, std::move(callback));
    }
    FDelayCallback(float duration, Callback callback) : IntervalAction(duration), _callback(std::move(callback)) {}

    FDelayCallback* clone() const { return create(duration(), _callback); }
    FDelayCallback* reverse() const { return clone(); }

    void update(float t) override {
        if (t >= 1 && _callback) _callback();
    }

private:
    Callback _callback;
};
