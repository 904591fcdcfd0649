#include "App/services/AppDataBase.h"

#include "App/services/AppSettings.h"
#include "App/services/SettingKeys.h"
#include "mod/sql/Query.h"
#include "mod/sql/Transaction.h"

namespace AppDataBase {

namespace {

constexpr char kLastAppVersionKey[] = "last_app_ver";
constexpr char kInitialAppVersionKey[] = "initial_app_ver";

/// Each version is named for what it brought. Number 5 needs no step.
enum Version : int64_t {
    Unversioned = 0,
    First = 1,
    History = 2,
    CompletionFlag = 3,
    PlayerDefaults = 4,
    TagOrder = 6,
    OldSelectionForAll = 7,
};

// These never change: a later column is added by a step of its own, which a new table goes through too.
constexpr char kCreateTables[] = R"(
    CREATE TABLE IF NOT EXISTS pictures (
        spid INT NOT NULL,
        progress DOUBLE NOT NULL DEFAULT 0,
        lasttouch TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
        completedstamp TIMESTAMP,
        pid INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL);
    CREATE TABLE IF NOT EXISTS pictures_history (
        spid INT NOT NULL,
        completedstamp TIMESTAMP NOT NULL);
    CREATE TABLE IF NOT EXISTS pictures_unlocked (
        spid INT NOT NULL,
        pid INT NOT NULL,
        lasttouch TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
        id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL);
    CREATE TABLE IF NOT EXISTS pictures_history_remove_recommendations (
        spid INT NOT NULL,
        lasttouch TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
        id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL);
    CREATE TABLE IF NOT EXISTS player_tags (
        tagid INT NOT NULL,
        tag TEXT NOT NULL);
)";

/// What the game reads and writes of each table, but for the columns that completeTables() adds whenever they are
/// missing. A table may hold more: a later version may have added it.
constexpr struct {
    const char* table;
    const char* column;
} kUsedColumns[] = {
    {"pictures", "spid"},
    {"pictures", "progress"},
    {"pictures", "lasttouch"},
    {"pictures", "completedstamp"},
    {"pictures", "pid"},
    {"pictures_history", "spid"},
    {"pictures_history", "completedstamp"},
    {"pictures_unlocked", "spid"},
    {"pictures_unlocked", "pid"},
    {"pictures_history_remove_recommendations", "spid"},
    {"player_tags", "tagid"},
    {"player_tags", "tag"},
    {"settings", "key"},
    {"settings", "value"},
};

bool run(SQL::DataBase& database, const char* statements) {
    return SQL::Query().addkeyword(statements).executeAll(database);
}

void copyCompletedToHistory(SQL::DataBase& database) {
    run(database,
        "INSERT INTO pictures_history SELECT spid, completedstamp FROM pictures WHERE completedstamp IS NOT NULL");
}

void deriveCompletionFlag(SQL::DataBase& database) {
    const bool anyCompleted = SQL::Query().Select().addkeyword("1").From("pictures_history").fetchFirst(database);
    AppSettings::set(SettingKeys::isSomePictureCompleted, anyCompleted);
}

/// Those who have played before keep the controls they know.
void choosePlayerDefaults(const std::string& appVersion) {
    const bool hasPlayed = AppSettings::get<bool>(SettingKeys::isTipShown) ||
                           AppSettings::get<bool>(SettingKeys::isSomePictureCompleted) ||
                           AppSettings::get<bool>(SettingKeys::wasFirstGameBack);
    AppSettings::set(kInitialAppVersionKey, hasPlayed ? "0.0.0" : appVersion);
    AppSettings::set(SettingKeys::isNewHold, !hasPlayed);
    if (hasPlayed) AppSettings::set(SettingKeys::isShowGrayscaleOption, true);
    AppSettings::set(SettingKeys::isShowGrayscale, true);
}

/// Gives the tables the columns that came after their first version: a table made anew lacks them as a table of that
/// version does, whatever "dbver" says.
void completeTables(SQL::DataBase& database) {
    // One at a time: a column that is there already must not keep the other out.
    run(database, "ALTER TABLE player_tags ADD COLUMN state INT NOT NULL DEFAULT 1");
    run(database, "ALTER TABLE player_tags ADD COLUMN sortorder INT NOT NULL DEFAULT 0");
}

/// Only players who come from a version without the new selection animation are offered the choice.
void settleSelectionOption() {
    const bool isFirstStart = AppSettings::get<std::string>(kLastAppVersionKey).empty();
    const bool isSettled = !AppSettings::get<std::string>(SettingKeys::isOldAlphaSelectedAnimationOption).empty();
    if (!isFirstStart && isSettled) return;
    AppSettings::set(SettingKeys::isOldAlphaSelectedAnimationOption, !isFirstStart);
    AppSettings::set(SettingKeys::isOldAlphaSelectedAnimation, !isFirstStart);
}

void upgrade(SQL::DataBase& database, const std::string& appVersion) {
    int64_t version = AppSettings::get<int64_t>(SettingKeys::databaseVersion);
    if (version == Unversioned) version = History;

    if (version == First) copyCompletedToHistory(database);
    if (version < CompletionFlag) deriveCompletionFlag(database);
    if (version < PlayerDefaults) choosePlayerDefaults(appVersion);
    // The columns of TagOrder are added by completeTables(), on every start.
    settleSelectionOption();
    if (version < OldSelectionForAll) {
        AppSettings::set(SettingKeys::isOldAlphaSelectedAnimation, true);
        AppSettings::set<int64_t>(SettingKeys::databaseVersion, OldSelectionForAll);
    }
    AppSettings::set(kLastAppVersionKey, appVersion);
}

/// Only a column that is known to be missing counts: a table whose columns cannot be read may still be sound.
bool lacksAColumn(SQL::DataBase& database) {
    for (const auto& [table, column] : kUsedColumns) {
        SQL::Query query;
        query.Select().addkeyword("1 FROM pragma_table_info(").addvalue(std::string(table)).addkeyword(")");
        query.Where().Eq(SQL::Field("name"), std::string(column));
        if (query.execute(database) && !query.fetch()) return true;
    }
    return false;
}

}  // namespace

Prepared prepare(SQL::DataBase& database, const std::string& appVersion) {
    SQL::Transaction transaction(database);
    // The first statement opens the log, and may fail where the later ones succeed.
    const bool hasTables = run(database, kCreateTables);
    AppSettings::initialize(database);
    if (!hasTables) return Prepared::NotStored;
    completeTables(database);
    // Before the upgrades, which would write in tables that are not ours. What was added so far is taken back.
    if (lacksAColumn(database)) return Prepared::OfAnotherShape;
    upgrade(database, appVersion);
    return transaction.commit() ? Prepared::Ready : Prepared::NotStored;
}

}  // namespace AppDataBase
