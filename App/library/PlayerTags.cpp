/*
 * Keeps one row per tag id and changes its state instead of deleting it. add() looks the row up
 * through CachedTags to choose between an update and an insert.
 */
#include "App/library/PlayerTags.h"

#include "App/services/AppUtils.h"
#include "App/services/CachedTags.h"
#include "mod/sql/Query.h"

namespace PlayerTags {

namespace {

using PlayerTag = CachedTags::PlayerTag;
using SQL::Field;

constexpr char kTable[] = "player_tags";
constexpr int kOrderNotRead = 568;

// One more than the highest order in the table, removed rows included: with orders 1, 2 and 3, a
// removed tag that had 1 comes back with 4. A failed read is reported, and the tag is still
// written.
int64_t nextSortOrder() {
    int64_t last = 0;
    if (!SQL::Query().Select().BuffSQL("MAX(sortorder)", &last).From(kTable).fetchFirst(AppUtils::shared->database)) {
        AppUtils::internalError("void LibraryScene::_addPlayerTag(const TagsDB::Tag &)", kOrderNotRead);
    }
    return last + 1;
}

}  // namespace

void add(const TagsDB::Tag& tag) {
    const FObjectWrapper<PlayerTag> row = CachedTags::getOneObject(tag.id);
    // Already shown under this title, so there is nothing to write.
    if (row && row->isShown() && row->tag == tag.tag) return;

    const int added = PlayerTag::Added;
    SQL::Query query;
    if (row) {
        query.Update(kTable).Eq(Field("state"), added).Comma().Eq(Field("tag"), tag.tag);
        // A shown tag is here for its new title alone and keeps its order.
        if (!row->isShown()) query.Comma().Eq(Field("sortorder"), nextSortOrder());
        query.Where().Eq(Field("tagid"), tag.id);
    } else {
        query.Insert(kTable).Bind("tagid", tag.id).Bind("tag", tag.tag).Bind("state", added);
        query.Bind("sortorder", nextSortOrder()).Values();
    }
    query.execute(AppUtils::shared->database);
}

void remove(int64_t id) {
    SQL::Query query;
    query.Update(kTable).Eq(Field("state"), int{PlayerTag::Removed}).Where().Eq(Field("tagid"), id);
    query.execute(AppUtils::shared->database);
}

}  // namespace PlayerTags
