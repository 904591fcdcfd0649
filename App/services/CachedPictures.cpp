#include "App/services/CachedPictures.h"

#include "App/services/AppUtils.h"
#include "mod/sql/Query.h"

void CachedPictures::load() {
    items.clear();
    Item_t item;
    int64_t spid = 0;
    SQL::Query query;
    query.Select().Buff("pid", &item.pid).Comma().Buff("progress", &item.progress).Comma().Buff("spid", &spid);
    query.From("pictures").execute(AppUtils::shared->database);
    while (query.fetch()) items[spid] = item;
}
