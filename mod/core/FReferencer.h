#pragma once

#include "mod/core/FObjectRef.h"

// The element policies of FHeap and IndexMap: what happens to an item that enters or leaves the container.

/// Nothing happens: plain values, and pointers owned elsewhere.
struct FReferencerNone {
    template <class T>
    static void retain(const T*, long long) {}
    template <class T>
    static void release(const T*, long long) {}
};

/// The container holds one reference on each object. Null pointers are skipped. The flag is reserved.
template <class Base = FObjectRef, bool = false>
struct FReferencerObject {
    template <class T>
    static void retain(const T& item) {
        if (const Base* object = item) object->retain();
    }
    template <class T>
    static void release(const T& item) {
        if (const Base* object = item) object->release();
    }

    template <class T>
    static void retain(const T* items, long long n) {
        for (long long i = 0; i < n; ++i) retain(items[i]);
    }
    template <class T>
    static void release(const T* items, long long n) {
        for (long long i = 0; i < n; ++i) release(items[i]);
    }
};

/// The container owns each object, and deletes it on removal.
struct FReferencerDelete {
    template <class T>
    static void retain(const T*, long long) {}
    template <class T>
    static void release(const T* items, long long n) {
        for (long long i = 0; i < n; ++i) delete items[i];
    }
};
