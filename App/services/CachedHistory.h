#pragma once

#include <cstdint>
#include <set>

#include "App/services/CachedTable.h"

/// The server ids that one of the history tables names.
class CachedHistory : public CachedTable {
public:
    /// Filled by cache().
    std::set<int64_t> spids;

protected:
    explicit CachedHistory(const char* table) : _table(table) {}

    void load() override;
    bool contains(int64_t spid);

private:
    const char* _table;
};

/// The pictures that the player has completed.
class CachedHistoryCompleted : public CachedHistory {
public:
    CachedHistoryCompleted() : CachedHistory("pictures_history") {}

    bool wasSolved(int64_t spid) { return contains(spid); }
};

/// The pictures that the player has removed from the recommendations.
class CachedHistoryRemoveRecommendations : public CachedHistory {
public:
    CachedHistoryRemoveRecommendations() : CachedHistory("pictures_history_remove_recommendations") {}

    bool wasRemoved(int64_t spid) { return contains(spid); }
};
