#pragma once

#include <concepts>
#include <utility>

#include "mod/core/FReferencer.h"

/// Holds one reference on an object, or nothing. T must be complete wherever a wrapper is made, set or destroyed, so
/// a class that holds a forward-declared T defines its constructors and destructor in its source file.
template <class T, class Base = FObjectRef, class Referencer = FReferencerObject<Base, false>>
class FObjectWrapper {
public:
    FObjectWrapper() = default;
    FObjectWrapper(const T* object) { set(object); }
    FObjectWrapper(const FObjectWrapper& other) { set(other._object); }
    FObjectWrapper(FObjectWrapper&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}

    template <class Derived>
    requires std::convertible_to<Derived*, T*> FObjectWrapper(const FObjectWrapper<Derived, Base, Referencer>& other) {
        set(other.get());
    }

    ~FObjectWrapper() { clear(); }

    FObjectWrapper& operator=(const T* object) {
        set(object);
        return *this;
    }
    FObjectWrapper& operator=(const FObjectWrapper& other) { return *this = other.get(); }  // NOLINT(*-self-*)
    FObjectWrapper& operator=(FObjectWrapper&& other) noexcept {
        _adopt(std::exchange(other._object, nullptr));
        return *this;
    }

    template <class Derived>
    requires std::convertible_to<Derived*, T*> FObjectWrapper& operator=(
        const FObjectWrapper<Derived, Base, Referencer>& other) {
        return *this = other.get();
    }

    /// Holds `object`, which may be null. The old object is released last: it may be the new one's only owner.
    void set(const T* object) {
        if (object == _object) return;
        Referencer::retain(object);
        _adopt(const_cast<T*>(object));
    }

    /// Makes a new T and holds it.
    template <class... Args>
    T* create(Args&&... args) {
        set(new T(std::forward<Args>(args)...));
        return _object;
    }

    void clear() { _adopt(nullptr); }

    T* get() const { return _object; }
    bool isNull() const { return _object == nullptr; }
    T* operator->() const { return _object; }
    T& operator*() const { return *_object; }
    operator T*() const { return _object; }

private:
    void _adopt(T* retained) { Referencer::release(std::exchange(_object, retained)); }

    T* _object = nullptr;
};
