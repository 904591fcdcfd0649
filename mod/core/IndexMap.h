#pragma once

#include "mod/core/FHeap.h"
#include "mod/core/FVec.h"

/// A dense map over the keys first .. first + values.count - 1, which widens at either end as keys are inserted.
/// Slots never written hold zero. Whoever writes an object into a slot hands the map its reference or its ownership.
template <class T, class Referencer = FReferencerNone>
class IndexMap : public FObjectRef {
public:
    FHeap<T, Referencer> values;
    /// The key of values[0].
    long long first = 0;
    /// The slot of the last successful `get`; valid until the map widens.
    mutable T* found = nullptr;

    /// The slot of `key`, valid until the map widens again.
    T* insert(long long key) {
        if (values.isEmpty()) first = key;
        if (key < first) {
            _insertZeros(0, first - key);
            first = key;
        } else if (key - first >= values.count) {
            _insertZeros(values.count, key - first - values.count + 1);
        }
        return values.items + (key - first);
    }

    /// Whether the map covers `key`. If so, its slot is left in `found`.
    bool get(long long key) const {
        if (key < first || key >= first + values.count) return false;
        found = values.items + (key - first);
        return true;
    }

private:
    void _insertZeros(long long pos, long long n) {
        values.insert_space(pos, n);
        std::fill_n(values.items + pos, n, T{});
    }
};

/// A sparse grid: rows keyed by x, each a map keyed by y.
template <class T, class Referencer = FReferencerNone>
using IndexGrid = IndexMap<IndexMap<T, Referencer>*, FReferencerObject<FObjectRef, false>>;

/// The slot of `cell`, made (and zero) when the grid had none.
template <class T, class Referencer>
T* insert2(const vec2_t<int>& cell, IndexGrid<T, Referencer>& grid) {
    IndexMap<T, Referencer>*& row = *grid.insert(cell.x);
    if (!row) {
        row = new IndexMap<T, Referencer>;
        row->retain();
    }
    return row->insert(cell.y);
}

/// The value at `cell`; zero where the grid has none.
template <class T, class Referencer>
T get2(const vec2_t<int>& cell, const IndexGrid<T, Referencer>& grid) {
    const IndexMap<T, Referencer>* row = grid.get(cell.x) ? *grid.found : nullptr;
    return row && row->get(cell.y) ? *row->found : T{};
}
