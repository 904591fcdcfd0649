#pragma once

/// The base of every reference-counted object. A new object has count 0 and belongs to whoever first retains it,
/// usually an FObjectWrapper or an FObjectsHeap. The count is not atomic: an object shared between threads is
/// retained and released only under its owner's FSync.
class FObjectRef {
public:
    FObjectRef() = default;
    /// The count belongs to an object's holders, not to its value, so it is never copied.
    FObjectRef(const FObjectRef&) noexcept {}
    FObjectRef& operator=(const FObjectRef&) noexcept { return *this; }
    virtual ~FObjectRef() = default;

    void retain() const { ++_referenceCount; }

    /// Drops one reference, and deletes the object when it was the last.
    void release() const {
        if (--_referenceCount == 0) _delete();
    }

    long long referenceCount() const { return _referenceCount; }

private:
    [[gnu::noinline]] void _delete() const {
        // Code called from a destructor may hold the object for a moment; that must not delete it a second time.
        _referenceCount = 1;
        delete this;
    }

    mutable long long _referenceCount = 0;
};
