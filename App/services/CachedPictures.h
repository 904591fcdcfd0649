#pragma once

#include <cstdint>
#include <map>

#include "App/services/CachedTable.h"

/// The installed pictures.
class CachedPictures : public CachedTable {
public:
    struct Item_t {
        int64_t pid = 0;
        double progress = 0;
    };

    /// By server id; filled by cache(). Of two installations of one picture the later counts.
    std::map<int64_t, Item_t> items;

protected:
    void load() override;
};
