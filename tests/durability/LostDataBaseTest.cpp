// A damaged or lost database costs the player what it held, and nothing more: the game starts anew on a database of
// its own, and no picture shows what an earlier one left under its id.

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <set>

#include "App/services/AppUtils.h"
#include "App/services/GameActiveSaveAnimation.h"
#include "App/services/IconTextureManager.h"
#include "tests/durability/BandPicture.h"
#include "tests/durability/Disk.h"
#include "tests/durability/Life.h"
#include "tests/support/GamePlayer.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/Sql.h"

namespace {

constexpr char kDataBase[] = "documents/db.sqlite";
constexpr char kSetAside[] = "documents/db.damaged-1.sqlite";
/// The pictures of the first life lie under these ids: the tutorial picture, completed, and one rubbed once.
constexpr int64_t kTutorialPid = 3;
constexpr int64_t kDownloadPid = 4;

/// The bytes of a database file, but for the counter in its header that moves when a change is taken back too.
std::string withoutChangeCounter(std::string bytes) {
    for (const size_t at : {24, 92}) bytes.replace(at, 4, 4, '\0');
    return bytes;
}

class LostDataBase : public testing::Test {
protected:
    /// What a whole first life leaves after a quit.
    Files firstLife() {
        _phone.stop();
        _phone.start();
        Life life(_phone, {});
        EXPECT_TRUE(life.play());
        // As closing would: the database file then holds every change.
        runSql(AppUtils::shared->database, "PRAGMA wal_checkpoint(TRUNCATE)");
        return _phone.files();
    }

    /// Plays a new player's first day on the game that has been started, and checks it after a restart. What was
    /// set aside at the start is kept.
    void expectANewLife() {
        const Files beginning = _phone.files();
        Life life(_phone, {});
        ASSERT_TRUE(life.play());
        _phone.app().verify();
        _phone.stop(_phone.files());
        expectKeptAfterStart(_phone, life.promises());
        EXPECT_EQ(_phone.files().count(kSetAside), beginning.count(kSetAside)) << "what was set aside stays";
    }

    /// Whether the library's icon of the installed picture shows any progress.
    bool iconShowsProgress(int64_t pid) {
        const IconUrl url = IconUrl::installed(pid);
        const auto icon = AppUtils::shared->icons->get<IconTextureTask>(url.assid(), 0, url);
        icon->allow(true);
        const auto& task = icon->task();
        using State = TaskManager::Task::State;
        EXPECT_TRUE(_phone.app().stepUntil([&] { return task.state() == State::Done; }));
        return !task.progressTexture.isNull();
    }

    Phone _phone;
};

TEST_F(LostDataBase, ADamagedOneIsReportedAndSetAsideWithItsLogAndTheGameStartsAnew) {
    const Files before = firstLife();
    const std::string sound = before.at(kDataBase);
    constexpr size_t kPageSize = 4096;
    ASSERT_GT(sound.size(), 4 * kPageSize);

    const struct {
        const char* name;
        std::function<void(std::string&)> damage;
    } cases[]{
        {"a header written over", [](std::string& bytes) { bytes.replace(0, 16, 16, 'x'); }},
        {"half of it cut away", [](std::string& bytes) { bytes.resize(bytes.size() / 2); }},
        {"rubbish in its place", [](std::string& bytes) { bytes = std::string(bytes.size(), '\x5a'); }},
        // The second page is the table of the pictures, which a start that reads only the settings would not notice.
        {"the table of pictures flipped",
         [](std::string& bytes) {
             for (size_t at = kPageSize; at < kPageSize + 8; ++at) bytes[at] = static_cast<char>(~bytes[at]);
         }},
    };
    for (const auto& damaged : cases) {
        SCOPED_TRACE(damaged.name);
        Files files = before;
        damaged.damage(files.at(kDataBase));
        files["documents/db.sqlite-wal"] = "log";
        _phone.stop(files);
        _phone.start();
        _phone.app().expectInternalError("void AppUtils::initialize()", 111);

        const Files started = _phone.files();
        ASSERT_TRUE(started.count(kSetAside));
        EXPECT_TRUE(started.at(kSetAside) == files.at(kDataBase)) << "the damaged file is kept as it was";
        EXPECT_EQ(started.at("documents/db.damaged-1.sqlite-wal"), "log");
        expectANewLife();
        if (HasFailure()) return;
    }
}

TEST_F(LostDataBase, OneWhoseTablesLackWhatTheGameUsesIsReportedAndSetAsideAndTheGameStartsAnew) {
    const Files before = firstLife();
    const struct {
        const char* name;
        bool isOurs;
        const char* statements;
    } cases[]{
        {"settings with their keys only", true,
         "CREATE TABLE keys (key TEXT PRIMARY KEY NOT NULL); INSERT INTO keys SELECT key FROM settings;"
         "DROP TABLE settings; ALTER TABLE keys RENAME TO settings"},
        {"pictures with their ids only", true,
         "CREATE TABLE ids (spid INT NOT NULL, pid INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL);"
         "INSERT INTO ids SELECT spid, pid FROM pictures; DROP TABLE pictures; ALTER TABLE ids RENAME TO pictures"},
        {"another program's", false,
         "CREATE TABLE settings (name TEXT PRIMARY KEY, shown TEXT); INSERT INTO settings VALUES ('theme', 'dark')"},
    };
    for (const auto& reshaped : cases) {
        SCOPED_TRACE(reshaped.name);
        const std::string path = scratchFolder() + "/reshaped.sqlite";
        std::filesystem::remove(path);
        if (reshaped.isOurs) writeFile(path, before.at(kDataBase));
        {
            SQL::DataBase database;
            ASSERT_TRUE(database.connect(path));
            runSql(database, reshaped.statements);
        }
        Files files = before;
        files.erase("documents/db.sqlite-wal");
        files.erase("documents/db.sqlite-shm");
        files.at(kDataBase) = readFile(path);
        _phone.stop(files);
        _phone.start();
        _phone.app().expectInternalError("void AppUtils::initialize()", 111);

        const Files started = _phone.files();
        ASSERT_TRUE(started.count(kSetAside));
        EXPECT_TRUE(withoutChangeCounter(started.at(kSetAside)) == withoutChangeCounter(files.at(kDataBase)))
            << "the file is kept as it was";
        expectANewLife();
        if (HasFailure()) return;
    }
}

TEST_F(LostDataBase, OneThatLostATableGetsItBackWholeAndKeepsEveryPicture) {
    _phone.stop();
    _phone.start();
    Life life(_phone, {});
    ASSERT_TRUE(life.play());
    // The tags' table, which a new database gets without the columns that came later.
    runSql(AppUtils::shared->database, "DROP TABLE player_tags; PRAGMA wal_checkpoint(TRUNCATE)");
    _phone.stop(_phone.files());

    expectKeptAfterStart(_phone, life.promises());
    EXPECT_FALSE(_phone.files().count(kSetAside));
    EXPECT_THAT(selectAll(AppUtils::shared->database, "name FROM pragma_table_info('player_tags')"),
                testing::ElementsAre("tagid", "tag", "state", "sortorder"));
}

TEST_F(LostDataBase, ADamagedOneThatCannotBeMovedStaysAndIsSetAsideByALaterStart) {
    Files files = firstLife();
    // Where the header is whole, SQLite begins a new log beside the file whenever it opens it.
    std::string& damaged = files.at(kDataBase);
    damaged.resize(damaged.size() / 2);
    files["documents/db.sqlite-wal"] = "log";
    _phone.stop(files);
    Disk::watch(_phone.dataFolder(), [](const Disk::Change& change) {
        return change.kind != Disk::Change::Kind::Rename || change.file != kDataBase;
    });
    _phone.start();
    ASSERT_TRUE(waitForScreen(_phone.app()));
    Disk::watch({}, {});
    _phone.app().expectInternalError("void AppUtils::initialize()", 112);
    _phone.app().expectInternalError("void AppUtils::initialize()", 110);
    _phone.app().expectInternalError("ConsentScene.db_1");
    _phone.app().verify();
    EXPECT_TRUE(_phone.files().at(kDataBase) == damaged);

    _phone.stop(_phone.files());
    _phone.start();
    _phone.app().expectInternalError("void AppUtils::initialize()", 111);
    std::multiset<std::string> setAside;
    for (const auto& [path, content] : _phone.files()) {
        if (path.starts_with("documents/db.damaged-")) setAside.insert(content);
    }
    EXPECT_EQ(setAside.count(damaged), 1u);
    EXPECT_EQ(setAside.count("log"), 1u);
}

TEST_F(LostDataBase, ANewPictureShowsNothingOfWhatAnotherLeftUnderItsId) {
    Files files = firstLife();
    for (const std::string suffix : {"", "-wal", "-shm"}) files.erase(kDataBase + suffix);
    // Another picture, rubbed once, under the id that the tutorial picture will get.
    for (const std::string name : {"s", "sa"}) {
        const std::string from = "documents/" + name + std::to_string(kDownloadPid);
        const std::string to = "documents/" + name + std::to_string(kTutorialPid);
        files[to] = files.at(from);
        if (name == "s") files[to + "i"] = files.at(from + "i");
    }
    ASSERT_TRUE(files.count("documents/sad" + std::to_string(kTutorialPid))) << "the earlier replay";

    _phone.stop(files);
    _phone.start();
    const GamePlayer player(_phone.app());
    ASSERT_EQ(player.game().pid(), kTutorialPid);
    EXPECT_EQ(BandPicture::strokesIn(player.game().canvas().progress()), 0);
    EXPECT_FALSE(iconShowsProgress(kTutorialPid));
    FImage replay;
    EXPECT_FALSE(GameActiveSaveAnimation::loadAnimation(kTutorialPid, replay)) << "the viewer's replay";

    // The picture from the server comes back under its old id, and finds its old strokes there.
    expectANewLife();
}

}  // namespace
