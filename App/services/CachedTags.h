#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "App/services/CachedTable.h"
#include "mod/core/FObjectsHeap.h"

/// Every tag that the player has ever added.
class CachedTags : public CachedTable {
public:
    /// One row of the table player_tags.
    class PlayerTag : public FObjectRef {
    public:
        /// The app itself never writes Assigned, but treats it as Added.
        enum State { Added = 1, Removed = 2, Assigned = 3 };

        int64_t tagid = 0;
        /// The title.
        std::string tag;
        int state = 0;

        /// Whether the tag has a page in the library and is named to the server.
        bool isShown() const { return state == Added || state == Assigned; }
    };

    /// In the player's order; filled by cache().
    FObjectsHeap<PlayerTag> tags;

    /// The cached tag, or null.
    PlayerTag* getObject(int64_t tagid);

    /// The tag as the database has it now; empty when it has none.
    static FObjectWrapper<PlayerTag> getOneObject(int64_t tagid);

protected:
    void load() override;

private:
    std::map<int64_t, PlayerTag*> _byId;
};
