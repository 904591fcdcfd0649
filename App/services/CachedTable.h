#pragma once

/// The base of the read caches over database tables. A cache is made on the stack for one job, such as filling one
/// grid, and never notices later changes of its table. A query that fails leaves it empty. Main thread only.
class CachedTable {
public:
    virtual ~CachedTable() = default;

    /// Reads the table, unless that was done before and `force` is false.
    void cache(bool force = false) {
        if (_cached && !force) return;
        _cached = true;
        load();
    }

protected:
    /// Replaces the contents by the table's.
    virtual void load() = 0;

private:
    bool _cached = false;
};
