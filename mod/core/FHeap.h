#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <span>
#include <type_traits>
#include <utility>

#include "mod/core/FReferencer.h"

/// The general growable array. Items move with memmove and realloc, so T is a plain value or a pointer; `Referencer`
/// says whether the heap holds the objects pointed to. An item is released only after it has left the heap, so its
/// destructor may use the heap. Not thread-safe.
///
/// `resize` and `reserve` answer false when memory runs out: use them for sizes that come from outside. The operations
/// that add items cannot report it, and end the process.
template <class T, class Referencer = FReferencerNone>
class FHeap : public FObjectRef {
public:
    /// Negative when the first argument goes first, positive when the second does.
    using Comparator = std::function<int(const T&, const T&)>;

    long long capacity = 0;
    long long count = 0;
    /// From malloc; null until something is allocated.
    T* items = nullptr;

    FHeap() = default;
    FHeap(const FHeap& other) : FObjectRef() { add_array(other); }
    FHeap(FHeap&& other) noexcept { _swap(other); }
    ~FHeap() override { clear(true); }

    FHeap& operator=(const FHeap& other) { return *this = FHeap(other); }
    FHeap& operator=(FHeap&& other) noexcept {
        FHeap taken(std::move(other));
        _swap(taken);
        return *this;
    }

    T& operator[](long long index) { return items[index]; }
    const T& operator[](long long index) const { return items[index]; }
    T* begin() { return items; }
    T* end() { return items + count; }
    const T* begin() const { return items; }
    const T* end() const { return items + count; }
    bool isEmpty() const { return count == 0; }
    std::span<T> span() { return {items, static_cast<size_t>(count)}; }
    std::span<const T> span() const { return {items, static_cast<size_t>(count)}; }

    /// Makes the CAPACITY at least `n` (exactly `n` when `exact`). Never shrinks, never changes the count.
    bool resize(long long n, bool exact = false) {
        static_assert(std::is_trivially_copy_constructible_v<T> && std::is_trivially_destructible_v<T>);
        if (capacity >= n) return true;
        if (n > PTRDIFF_MAX / static_cast<long long>(sizeof(T)) - kLinearStep) return false;  // NOLINT(*-sizeof-*)
        const long long newCapacity = exact ? n : _grownCapacity(n);
        void* block = std::realloc(static_cast<void*>(items), _bytes(newCapacity));
        if (!block) return false;
        items = static_cast<T*>(block);
        capacity = newCapacity;
        return true;
    }

    /// Sets the COUNT to `n`, neither writing new items nor releasing dropped ones. For plain values only.
    bool reserve(long long n) {
        if (n < 0 || !resize(n, true)) return false;
        count = n;
        return true;
    }

    /// Appends `value` (zero when left out) and answers its slot.
    T* add(T value = T{}) { return insert(count, value); }

    /// Appends `n` items copied from `source`, which may lie in this heap. A null source leaves them unwritten.
    void add_array(const T* source, long long n) {
        if (n <= 0) return;
        const bool isOwn = std::less_equal<const T*>()(items, source) && std::less<const T*>()(source, end());
        const long long ownIndex = isOwn ? source - items : 0;
        T* added = add_space(n);
        if (!source) return;
        _move(added, isOwn ? items + ownIndex : source, n);
        Referencer::retain(added, n);
    }
    void add_array(const FHeap& other) { add_array(other.items, other.count); }

    /// Appends `n` unwritten items and answers the first.
    T* add_space(long long n) {
        if (!resize(count + n, false)) std::abort();
        count += n;
        return items + (count - n);
    }

    /// Puts `value` at `pos`, or at the end when `pos` is -1 or past the end. Answers its slot.
    T* insert(long long pos, T value) {
        if (pos < 0 || pos > count) pos = count;
        insert_space(pos, 1);
        _move(items + pos, &value, 1);
        Referencer::retain(items + pos, 1);
        return items + pos;
    }

    /// Opens an unwritten gap of `n` items at `pos`. A position outside 0..count is ignored.
    void insert_space(long long pos, long long n) {
        if (pos < 0 || pos > count) return;
        const long long behind = count - pos;
        add_space(n);
        _move(items + pos + n, items + pos, behind);
    }

    /// Removes the `n` items at `pos` (-1: up to the end). They must exist.
    void remove(long long pos, long long n = 1) {
        if (n == -1) n = count - pos;
        if (n <= 0) return;
        if constexpr (std::is_same_v<Referencer, FReferencerNone>) {
            _closeGap(pos, n);
        } else {
            FHeap<T> removed;
            removed.add_array(items + pos, n);
            _closeGap(pos, n);
            Referencer::release(removed.items, n);
        }
    }

    /// Removes the first item equal to `value`; false when there is none.
    bool removeItem(const T& value) {
        const long long index = indexof(value);
        if (index >= 0) remove(index, 1);
        return index >= 0;
    }

    /// Removes the last `n` items, or nothing when there are fewer.
    void pop(long long n = 1) {
        if (n <= count) remove(count - n, n);
    }

    /// Removes every item. The block is kept for reuse unless `freeMemory`.
    void clear(bool freeMemory = true) {
        if (!freeMemory) return remove(0, count);
        T* block = std::exchange(items, nullptr);
        capacity = 0;
        Referencer::release(block, std::exchange(count, 0));
        std::free(block);
    }

    /// Replaces the contents by `block`, `n` items from malloc, which the heap then owns.
    void assign(T* block, long long n) {
        FHeap adopted;
        adopted.items = block;
        adopted.capacity = adopted.count = n;
        _swap(adopted);
    }

    /// The index of the first match, or -1.
    long long indexof(const T& value) const { return _indexAt(std::find(begin(), end(), value)); }
    long long indexof(const std::function<bool(const T&)>& isMatch) const {
        return _indexAt(std::find_if(begin(), end(), std::cref(isMatch)));
    }
    /// The first index from `start` on at which the `n` items `values` follow one another, or -1.
    long long indexof(const T* values, long long n, long long start) const {
        return start >= count ? -1 : _indexAt(std::search(begin() + start, end(), values, values + n));
    }

    /// Sets every BYTE of the items in use.
    void fill(int byte) {
        if (count > 0) std::memset(static_cast<void*>(items), byte, _bytes(count));
    }
    void fill0() { fill(0); }

    FHeap& reverse() {
        std::reverse(begin(), end());
        return *this;
    }

    /// Sorts ascending. Not stable, but equal items end in the same order on every platform. The comparator must not
    /// change the heap.
    void sort(const Comparator& compare) {
        if (count > 0) QSort_t{*this, compare}.qsortL(0, count - 1);
    }

private:
    static constexpr long long kSmallestCapacity = 8;
    static constexpr long long kLinearStep = 65536;

    /// A quicksort that sends the items equal to a pivot right in left parts and left in right parts, so that long
    /// runs of equal items do not recurse deeply.
    struct QSort_t {
        FHeap& heap;
        const Comparator& compare;

        void qsortL(long long first, long long last) {
            const long long pivot = partition(first, last, false);
            if (first < pivot - 1) qsortL(first, pivot - 1);
            qsortR(pivot + 1, last);
        }

        void qsortR(long long first, long long last) {
            while (first < last) {
                const long long pivot = partition(first, last, true);
                if (first < pivot - 1) qsortL(first, pivot - 1);
                first = pivot + 1;
            }
        }

        long long partition(long long first, long long last, bool equalGoesLeft) {
            std::swap(heap[first], heap[(first + last) / 2]);
            long long pivot = first;
            for (long long i = first + 1; i <= last; ++i) {
                const int order = compare(heap[i], heap[first]);
                if (order < 0 || (order == 0 && equalGoesLeft)) std::swap(heap[++pivot], heap[i]);
            }
            std::swap(heap[first], heap[pivot]);
            return pivot;
        }
    };

    static long long _grownCapacity(long long n) {
        if (n < kSmallestCapacity) return kSmallestCapacity;
        if (n >= kLinearStep) return (n / kLinearStep + 1) * kLinearStep;
        return 1LL << std::bit_width(static_cast<unsigned long long>(n));
    }

    static size_t _bytes(long long n) { return static_cast<size_t>(n) * sizeof(T); }  // NOLINT(*-sizeof-*)

    static void _move(T* to, const T* from, long long n) {
        if (n > 0) std::memmove(static_cast<void*>(to), from, _bytes(n));
    }

    void _closeGap(long long pos, long long n) {
        count -= n;
        _move(items + pos, items + pos + n, count - pos);
    }

    long long _indexAt(const T* found) const { return found == end() ? -1 : found - items; }

    void _swap(FHeap& other) {
        std::swap(capacity, other.capacity);
        std::swap(count, other.count);
        std::swap(items, other.items);
    }
};
