#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "mod/core/FObjectRef.h"

/// A C library's handle or state record, with the function that frees it exactly once.
template <class T>
class FDestroyable : public FObjectRef {
public:
    using Destroyer = std::function<void(T&)>;

    FDestroyable() = default;
    FDestroyable(T value, Destroyer destroyer) : value(std::move(value)), destroyer(std::move(destroyer)) {}
    FDestroyable(const FDestroyable&) = delete;
    FDestroyable& operator=(const FDestroyable&) = delete;
    ~FDestroyable() override { destroy(); }

    /// Frees the value now. Later calls do nothing.
    void destroy() {
        if (!std::exchange(_destroyed, true) && destroyer) destroyer(value);
    }

    T value{};
    Destroyer destroyer;

private:
    bool _destroyed = false;
};

/// Runs its callbacks, in the order they were appended, when it goes out of scope.
class FDestroyableCallbacks {
public:
    FDestroyableCallbacks() = default;
    FDestroyableCallbacks(const FDestroyableCallbacks&) = delete;
    FDestroyableCallbacks& operator=(const FDestroyableCallbacks&) = delete;
    virtual ~FDestroyableCallbacks() {
        for (const auto& callback : callbacks) callback();
    }

    std::vector<std::function<void()>> callbacks;
};
