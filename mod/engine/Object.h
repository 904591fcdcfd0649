#pragma once

#include <utility>

#include "mod/core/FObjectRef.h"
#include "mod/core/FObjectWrapper.h"

/// The small engine under the game. Everything in it belongs to the main (GL) thread unless it says otherwise.
/// Lengths are points; x grows to the right and y upwards.
namespace engine {

/// Base of the engine's objects. Counted like any FObjectRef: a new object has no reference yet, and lives for as
/// long as an FObjectWrapper, a parent node or the autorelease pool holds one.
class Object : public FObjectRef {
public:
    /// Keeps the object alive until the end of the next drawn frame.
    void autorelease() const;
};

/// Drops the references that autorelease() took. The director calls it after each frame.
void drainAutoreleasePool();

/// Makes an autoreleased T. When T has an init(), it is called, and null is answered when it fails.
template <class T, class... Args>
T* create(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    if constexpr (requires { object->init(); }) {
        if (!object->init()) return nullptr;
    }
    return object;
}

}  // namespace engine
