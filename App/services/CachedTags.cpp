#include "App/services/CachedTags.h"

#include "App/services/AppUtils.h"
#include "mod/sql/Query.h"

namespace {

SQL::Query& selectTags(SQL::Query& query, CachedTags::PlayerTag& row) {
    query.Select().Buff("tagid", &row.tagid).Comma().Buff("tag", &row.tag).Comma().Buff("state", &row.state);
    return query.From("player_tags");
}

}  // namespace

CachedTags::PlayerTag* CachedTags::getObject(int64_t tagid) {
    cache(false);
    const auto found = _byId.find(tagid);
    return found == _byId.end() ? nullptr : found->second;
}

FObjectWrapper<CachedTags::PlayerTag> CachedTags::getOneObject(int64_t tagid) {
    PlayerTag row;
    SQL::Query query;
    selectTags(query, row).Where().Eq(SQL::Field("tagid"), tagid);
    return query.fetchFirst(AppUtils::shared->database) ? new PlayerTag(row) : nullptr;
}

void CachedTags::load() {
    _byId.clear();
    tags.clear();
    PlayerTag row;
    SQL::Query query;
    selectTags(query, row).OrderBy("sortorder").Asc().execute(AppUtils::shared->database);
    while (query.fetch()) _byId[row.tagid] = *tags.add(new PlayerTag(row));
}
