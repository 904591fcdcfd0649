#include "App/services/CachedHistory.h"

#include "App/services/AppUtils.h"
#include "mod/sql/Query.h"

void CachedHistory::load() {
    spids.clear();
    int64_t spid = 0;
    SQL::Query query;
    query.Select().Buff("spid", &spid).From(_table).execute(AppUtils::shared->database);
    while (query.fetch()) spids.insert(spid);
}

bool CachedHistory::contains(int64_t spid) {
    cache(false);
    return spids.contains(spid);
}
