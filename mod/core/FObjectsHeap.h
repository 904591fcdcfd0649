#pragma once

#include "mod/core/FHeap.h"
#include "mod/core/FObjectWrapper.h"

/// An array of pointers to T that holds one reference on each object.
template <class T, class Base = FObjectRef>
class FObjectsHeap : public FHeap<T*, FReferencerObject<Base, false>> {
public:
    /// Takes out the object `fromEnd` places before the last one. Empty when there is no such object.
    FObjectWrapper<T, Base> popObject(long long fromEnd = 0) {
        if (fromEnd < 0 || fromEnd >= this->count) return {};
        const long long index = this->count - 1 - fromEnd;
        FObjectWrapper<T, Base> object(this->items[index]);
        this->remove(index, 1);
        return object;
    }
};
