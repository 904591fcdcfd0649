/*
 * Checks that preparing a database gives it the current tables and settings, whatever state it
 * starts in, and that a database of a foreign shape is refused untouched. Old states are built in
 * memory from one base script plus a few extra statements, then passed to AppDataBase::prepare.
 * The result is compared with the schema of a freshly prepared database, with the rows put in
 * before, and with the settings. AppSettings works on the database it was last given, so preparing
 * or initializing has to come before its use.
 */
#include "App/services/AppDataBase.h"

#include "App/services/AppSettings.h"
#include "tests/support/HubFixture.h"

namespace {

/// What the earliest versions created, with one finished and one unfinished picture and a tag.
constexpr char kOldDatabase[] = R"(
    CREATE TABLE pictures (spid INT NOT NULL, progress DOUBLE NOT NULL DEFAULT 0,
        lasttouch TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP, completedstamp TIMESTAMP,
        pid INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL);
    CREATE TABLE player_tags (tagid INT NOT NULL, tag TEXT NOT NULL);
    CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);
    INSERT INTO pictures (spid, progress, completedstamp) VALUES (11, 1, '2020-01-02 03:04:05'), (12, 0.5, NULL);
    INSERT INTO player_tags VALUES (5, 'cats');
)";

// Gives one JSON text per column, with its table, name, type, null rule, default and key position.
// Sorting by table name hides the order in which tables were created, but comparing two lists
// still notices a different column order within a table.
std::vector<std::string> schemaOf(SQL::DataBase& database) {
    return selectAll(database,
                     "json_array(t.name, c.name, c.type, c.\"notnull\", c.dflt_value, c.pk) "
                     "FROM sqlite_master t, pragma_table_info(t.name) c ORDER BY t.name, c.cid");
}

/// The values of these settings joined by blanks, with "-" for one that is missing.
std::string settings(std::initializer_list<const char*> keys) {
    std::string text;
    for (const char* key : keys) text += (text.empty() ? "" : " ") + AppSettings::get<std::string>(key, "-");
    return text;
}

std::string playerDefaults() {
    return settings({"initial_app_ver", "isNewHold", "isShowGrayscaleOption", "isShowGrayscale"});
}

std::string selectionAnimation() {
    return settings({"isOldAlphaSelectedAnimationOption", "isOldAlphaSelectedAnimation"});
}

TEST(AppDataBase, ANewInstallGetsTheNewDefaultsAndLaterStartsKeepItsChoices) {
    SQL::DataBase database;
    ASSERT_TRUE(database.connect(":memory:"));
    AppDataBase::prepare(database, "2.0.0");
    EXPECT_EQ(settings({"dbver", "last_app_ver", "isSomePictureCompleted"}), "7 2.0.0 0");
    EXPECT_EQ(playerDefaults(), "2.0.0 1 - 1");
    EXPECT_EQ(selectionAnimation(), "0 1");

    AppSettings::set("isShowGrayscale", false);
    AppSettings::set("isOldAlphaSelectedAnimation", false);
    // 8 is above the 7 that prepare writes itself. It must survive the next start, so a database
    // from a later version is not marked as older.
    AppSettings::set("dbver", 8);
    AppDataBase::prepare(database, "2.1.0");
    EXPECT_EQ(settings({"dbver", "last_app_ver"}), "8 2.1.0");
    EXPECT_EQ(playerDefaults(), "2.0.0 1 - 0");
    EXPECT_EQ(selectionAnimation(), "0 0");
}

TEST(AppDataBase, EveryOldVersionReachesTheSameSchemaWithItsRows) {
    SQL::DataBase database;
    ASSERT_TRUE(database.connect(":memory:"));
    AppDataBase::prepare(database, "2.0.0");
    const std::vector<std::string> currentSchema = schemaOf(database);

    const struct {
        int version;
        const char* additions;
        // Picture 11 has a completion stamp in the base script, yet its history row is expected
        // from version 1 only. In the two fields after this one, "-" stands for a setting that is
        // not stored: from version 4 on, the upgrade writes no player defaults.
        std::vector<std::string> history;
        const char* completionFlag;
        const char* playerDefaults;
    } cases[]{
        {0, "", {}, "0", "2.0.0 1 - 1"},
        {1, "", {"11 2020-01-02 03:04:05"}, "1", "0.0.0 0 1 1"},
        {2, "INSERT INTO settings VALUES ('wasFirstGameBack', 1)", {}, "0", "0.0.0 0 1 1"},
        {3, "INSERT INTO settings VALUES ('isTipShown', 1)", {}, "-", "0.0.0 0 1 1"},
        {4, "", {}, "-", "- - - -"},
        {5, "ALTER TABLE player_tags ADD COLUMN state INT NOT NULL DEFAULT 1", {}, "-", "- - - -"},
        {6,
         "ALTER TABLE player_tags ADD COLUMN state INT NOT NULL DEFAULT 1;"
         "ALTER TABLE player_tags ADD COLUMN sortorder INT NOT NULL DEFAULT 0",
         {},
         "-",
         "- - - -"},
    };
    for (const auto& old : cases) {
        SCOPED_TRACE(old.version);
        ASSERT_TRUE(database.connect(":memory:"));
        runSql(database, std::string(kOldDatabase) + old.additions);
        // No new initialize() is needed after reconnecting, because AppSettings still works on the
        // same SQL::DataBase object that the first prepare call was given.
        AppSettings::set("dbver", old.version);
        AppSettings::set("last_app_ver", "1.0.0");

        EXPECT_EQ(AppDataBase::prepare(database, "2.0.0"), AppDataBase::Prepared::Ready);
        EXPECT_EQ(schemaOf(database), currentSchema);
        EXPECT_THAT(selectAll(database, "spid || ' ' || progress FROM pictures"), ElementsAre("11 1.0", "12 0.5"));
        // "cats10" is the tag "cats" followed by state 1 and sort order 0, the values the upgrade
        // gives to rows that had neither column.
        EXPECT_THAT(selectAll(database, "tag || state || sortorder FROM player_tags"), ElementsAre("cats10"));
        EXPECT_EQ(selectAll(database, "spid || ' ' || completedstamp FROM pictures_history"), old.history);
        EXPECT_EQ(settings({"dbver"}), "7");
        EXPECT_EQ(settings({"isSomePictureCompleted"}), old.completionFlag);
        EXPECT_EQ(playerDefaults(), old.playerDefaults);
        EXPECT_EQ(selectionAnimation(), "1 1");
    }
}

TEST(AppDataBase, OnlyATableThatLacksAColumnThatTheGameNeverAddsMakesItOfAnotherShapeWhichIsLeftAsItWas) {
    using enum AppDataBase::Prepared;
    SQL::DataBase database;
    ASSERT_TRUE(database.connect(":memory:"));
    AppDataBase::prepare(database, "2.0.0");
    const std::vector<std::string> currentSchema = schemaOf(database);

    const struct {
        const char* name;
        const char* additions;
        // Being older, newer or incomplete still counts as Ready: absent tables and the tag
        // columns state and sortorder are added even when dbver already says 7, and extra columns
        // stay. An absent pid in pictures_unlocked or tagid in player_tags gives OfAnotherShape
        // instead.
        AppDataBase::Prepared prepared;
    } cases[]{
        {"a later version's column and table",
         "ALTER TABLE pictures ADD COLUMN hue INT; CREATE TABLE pictures_later (spid INT)", Ready},
        {"tags of the last version without their state and order", "INSERT INTO settings VALUES ('dbver', 7)", Ready},
        {"the last version without its tags", "INSERT INTO settings VALUES ('dbver', 7); DROP TABLE player_tags",
         Ready},
        {"unlocked pictures without their picture", "CREATE TABLE pictures_unlocked (spid INT NOT NULL)",
         OfAnotherShape},
        {"tags without their id", "DROP TABLE player_tags; CREATE TABLE player_tags (tag TEXT NOT NULL)",
         OfAnotherShape},
    };
    for (const auto& shape : cases) {
        SCOPED_TRACE(shape.name);
        ASSERT_TRUE(database.connect(":memory:"));
        runSql(database, std::string(kOldDatabase) + shape.additions);
        const std::vector<std::string> schema = schemaOf(database);
        const std::vector<std::string> settings = selectAll(database, "key || value FROM settings");

        EXPECT_EQ(AppDataBase::prepare(database, "2.0.0"), shape.prepared);
        if (shape.prepared == Ready) {
            // Two supersets are needed: the first shows that nothing the database had was lost,
            // the second that nothing current is lacking.
            EXPECT_THAT(schemaOf(database), testing::IsSupersetOf(schema));
            EXPECT_THAT(schemaOf(database), testing::IsSupersetOf(currentSchema)) << "every table is whole";
            EXPECT_THAT(selectAll(database, "spid || ' ' || progress FROM pictures"), ElementsAre("11 1.0", "12 0.5"));
        } else {
            // A refusal must come before the first write. Even a new dbver or an added table would
            // make one of these two comparisons fail.
            EXPECT_EQ(schemaOf(database), schema);
            EXPECT_EQ(selectAll(database, "key || value FROM settings"), settings);
        }
    }
}

TEST(AppSettings, ConvertsWhatIsStoredAndFallsBackOtherwise) {
    SQL::DataBase database;
    ASSERT_TRUE(database.connect(":memory:"));
    // No prepare call here: initialize() alone has to make an empty database ready for settings.
    AppSettings::initialize(database);

    AppSettings::set("large", int64_t{0x1'0000'0005});
    AppSettings::set("negative", -3);
    AppSettings::set("off", false);
    AppSettings::set("share", 0.25);
    // A null text is stored as an empty one, so reading it gives "" and not the fallback, which is
    // kept for keys that are absent.
    AppSettings::set("nothing", static_cast<const char*>(nullptr));
    EXPECT_EQ(AppSettings::get<int64_t>("large"), 0x1'0000'0005);
    // Read as an int, the value keeps its low 32 bits: 0x1'0000'0005 becomes 5.
    EXPECT_EQ(AppSettings::get<int>("large"), 5);
    EXPECT_EQ(AppSettings::get<int64_t>("negative"), -3);
    EXPECT_FALSE(AppSettings::get<bool>("off", true));
    EXPECT_TRUE(AppSettings::get<bool>("missing", true));
    EXPECT_EQ(AppSettings::get<double>("share"), 0.25);
    EXPECT_EQ(AppSettings::get<std::string>("nothing", "fallback"), "");

    // Without a connection the write is lost and the read gives the fallback, neither of them
    // failing loudly. The result is 7, not the 1 just set.
    database.disconnect();
    AppSettings::set("large", 1);
    EXPECT_EQ(AppSettings::get<int>("large", 7), 7);
}

}  // namespace
