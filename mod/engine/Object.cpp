#include "mod/engine/Object.h"

#include <vector>

namespace engine {

namespace {

std::vector<const Object*>& pool() {
    // Never destroyed: static objects may autorelease while the process exits.
    static auto* objects = new std::vector<const Object*>;
    return *objects;
}

}  // namespace

void Object::autorelease() const {
    retain();
    pool().push_back(this);
}

void drainAutoreleasePool() {
    // A destructor may autorelease something else.
    while (!pool().empty()) {
        for (const Object* object : std::exchange(pool(), {})) object->release();
    }
}

}  // namespace engine
