#pragma once

#include <functional>

#include "mod/engine/Action.h"

/// Calls a function on every step, until it is stopped, with the step's seconds and the total so far.
class FScheduleUpdateCallback : public engine::Action {
public:
    using Callback = std::function<void(float dt, float total)>;

    /// Autoreleased, as are the copies that clone() and reverse() make. A copy's total starts at 0.
    static FScheduleUpdateCallback* create(Callback callback) {
        return engine::create<FScheduleUpdateCallback>(std::move(callback));
    }
    explicit FScheduleUpdateCallback(Callback callback) : _callback(std::move(callback)) {}

    FScheduleUpdateCallback* clone() const { return create(_callback); }
    FScheduleUpdateCallback* reverse() const { return clone(); }

    void step(float dt) override {
        _total += dt;
        if (_callback) _callback(dt, _total);
    }
    bool isDone() const override { return false; }

private:
    Callback _callback;
    float _total = 0;
};
