/*
 * Checks what a new start makes of the data that an earlier run left behind: interrupted games,
 * half-finished completions, leftover progress files, the device id and unusable databases. The
 * earlier run mostly lives in a child process, often ended by a crash, and only its files pass to
 * the next one. Between the runs a case may damage files or put obstacles in their way. Creating a
 * RunningHub then performs the start and its repairs, so the checks can follow at once.
 */
#include "App/services/AppSettings.h"
#include "App/services/GameActiveSave.h"
#include "App/services/GameActiveSaveAnimation.h"
#include "App/services/PictureFiles.h"
#include "mod/core/FImage.h"
#include "mod/sql/DataBase.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/HubFixture.h"

namespace fs = std::filesystem;

namespace {

/// Leaves the data of a run that was killed with so many quarters of picture 1 painted.
void crashWhilePainting(int quarters = 1) {
    // The crash has to end a process of its own. The test goes on in the parent, with nothing but
    // the files on disk.
    runInChild([=] {
        RunningHub run;
        runSql(AppUtils::shared->database, "INSERT INTO pictures (spid) VALUES (880)");
        FImage map;
        ASSERT_TRUE(map.alloc(2, 2, 1));
        std::fill_n(map.pixelAt(0, 0), 4, 0);
        ASSERT_TRUE(GameActiveSave::shared.start(2, 2) && GameActiveSaveAnimation::shared.start(map, 1, false));
        // This setting tells the next start which picture the save belongs to; 0 means that no
        // game is waiting.
        AppSettings::set("asavepid", 1);

        GameActiveSaveAnimation::shared.blockStart();
        for (int quarter = 0; quarter < quarters; ++quarter) {
            map.pixels[quarter] = 255;
            // The quarter's index becomes column and row: 0 is (0, 0), 1 is (1, 0), 2 is (0, 1)
            // and 3 is (1, 1).
            GameActiveSaveAnimation::shared.blockDrawPixel(quarter % 2, quarter / 2);
        }
        GameActiveSaveAnimation::shared.blockCommit();
        ASSERT_TRUE(GameActiveSave::shared.save(map));
        crash();
    });
}

std::string documents() {
    return HarnessOptions().dataFolder + "/documents/";
}

std::string storedProgress() {
    return selectAll(AppUtils::shared->database, "progress FROM pictures").at(0);
}

TEST(Restart, CommitsTheGameThatACrashInterrupted) {
    crashWhilePainting();
    RunningHub run;
    EXPECT_EQ(storedProgress(), "0.25");
    EXPECT_EQ(AppSettings::get<int>("asavepid"), 0);

    for (const char* name : {"s1", "s1i", "sa1"}) EXPECT_TRUE(fs::exists(documents() + name)) << name;
    PictureFiles::removeProgress(1);
    for (const char* name : {"s1", "s1i", "sa1"}) EXPECT_FALSE(fs::exists(documents() + name)) << name;
}

TEST(Restart, KeepsTheSaveUntilItsPictureCanBeWritten) {
    crashWhilePainting();
    // Creating this file makes "s1" a folder, so the picture cannot be written under that name.
    writeFile(documents() + "s1/in-the-way", "");
    RunningHub run;
    // The start has already failed to commit by now; the expectation names an error that was
    // reported while the hub was being created.
    run.app.expectInternalError("GameActiveSave::commit");
    EXPECT_EQ(AppSettings::get<int>("asavepid"), 1);
    // Another failed attempt must not give up the save either. It succeeds once the folder is
    // gone, with the progress intact.
    EXPECT_FALSE(AppUtils::commitUnfinishedGame());

    fs::remove_all(documents() + "s1");
    EXPECT_TRUE(AppUtils::commitUnfinishedGame());
    EXPECT_EQ(storedProgress(), "0.25");
    EXPECT_EQ(AppSettings::get<int>("asavepid"), 0);
}

TEST(Restart, ReportsAndForgetsASaveThatIsDamaged) {
    crashWhilePainting();
    fs::resize_file(documents() + "asave", 25);
    RunningHub run;
    run.app.expectInternalError("GameActiveSave::commitActive");
    EXPECT_EQ(storedProgress(), "0.0");
    EXPECT_EQ(AppSettings::get<int>("asavepid"), 0);
}

TEST(Restart, StoresACompletionWhoseProgressCannotBeRemovedAndTheNextStartRemovesThat) {
    crashWhilePainting(4);
    // A folder with something in it stands where the thumbnail would be, and removing it as a file
    // fails. The completion itself must still go through.
    writeFile(documents() + "s1i/in-the-way", "");
    runInChild([] {
        RunningHub run;
        run.app.expectInternalError("PictureFiles.removeProgress", 20);
        EXPECT_EQ(AppSettings::get<int>("asavepid"), 0) << "no other game waits for the file";
        EXPECT_TRUE(AppUtils::commitUnfinishedGame());
        EXPECT_EQ(storedProgress(), "1.0");
        EXPECT_THAT(selectAll(AppUtils::shared->database, "spid FROM pictures_history"), ElementsAre("880"));
        FImage order;
        ASSERT_TRUE(GameActiveSaveAnimation::loadAnimation(1, order));
        // The pixels were painted from index 0 to index 3, and the finished order holds falling
        // values: the first one painted has the highest, the last one 1.
        EXPECT_THAT(std::vector<int>(order.pixels.begin(), order.pixels.end()), ElementsAre(192, 128, 65, 1));
        EXPECT_FALSE(fs::exists(documents() + "s1"));
    });

    // A plain file takes the folder's place, so the next start is able to remove it. The history
    // must still have a single row afterwards, since the completion is not stored again.
    fs::remove_all(documents() + "s1i");
    writeFile(documents() + "s1i", "what the disk would not remove before");
    RunningHub run;
    EXPECT_FALSE(fs::exists(documents() + "s1i"));
    EXPECT_THAT(selectAll(AppUtils::shared->database, "spid FROM pictures_history"), ElementsAre("880"));
}

TEST(Restart, ACompletionWhoseRowsAreWrittenIsFinishedEvenWhenItsSaveIsLostSince) {
    crashWhilePainting(4);
    const auto onDatabase = [](const char* statement) {
        SQL::DataBase database;
        ASSERT_TRUE(database.connect(documents() + "db.sqlite"));
        runSql(database, statement);
    };
    // As a kill between the rows and the end of the saves would leave it.
    onDatabase(
        "CREATE TRIGGER full BEFORE INSERT ON settings WHEN NEW.key = 'asavepid' AND CAST(NEW.value AS INTEGER) = 0 "
        "BEGIN SELECT RAISE(ABORT, 'full'); END");
    // The trigger lets the rows of the completion through but refuses to set asavepid to 0. This
    // run therefore ends with the picture completed and its save still marked as waiting.
    runInChild([] {
        RunningHub run;
        run.app.expectInternalError("PictureCompletion.storePending", 20);
    });
    onDatabase("DROP TRIGGER full");
    // Now the save cannot be read as a whole, so the next start has to finish from what the
    // database already holds, without a second history row.
    fs::resize_file(documents() + "asave", 26);

    RunningHub run;
    EXPECT_THAT(selectAll(AppUtils::shared->database, "spid FROM pictures_history"), ElementsAre("880"));
    EXPECT_EQ(AppSettings::get<int>("asavepid"), 0);
    EXPECT_EQ(AppSettings::get<int>("asavecompleted"), 0) << "a later completion of the picture must write its rows";
    EXPECT_FALSE(fs::exists(documents() + "sa1")) << "no unfinished order for a completed picture";
    FImage order;
    EXPECT_TRUE(GameActiveSaveAnimation::loadAnimation(1, order));
}

TEST(Restart, RemovesTheUnfinishedProgressOfCompletedPicturesOnly) {
    // A picture counts as completed by its progress, not by its stamp: the second row has a stamp
    // but only half the progress. Text or a blob in the progress column must not pass for a
    // completion either, or unfinished work would be deleted.
    const struct {
        const char* progress;
        const char* completedStamp;
        bool isCompleted;
    } rows[]{
        {"1.0", "'2020-01-02 03:04:05'", true},
        {"0.5", "'2020-01-02 03:04:05'", false},  // begun again after its completion
        {"'abc'", "NULL", false},
        {"X'3f'", "NULL", false},
        {"0.25", "NULL", false},
    };
    runInChild([&] {
        RunningHub run;
        for (const auto& row : rows) {
            runSql(AppUtils::shared->database, std::string("INSERT INTO pictures (spid, progress, completedstamp) ") +
                                                   "VALUES (880, " + row.progress + ", " + row.completedStamp + ")");
        }
        // The rows were inserted into a new table, so their pids run from 1 and row pid - 1
        // describes picture pid.
        for (int64_t pid = 1; pid <= std::ssize(rows); ++pid) {
            for (const auto& path : {PictureFiles::progress(pid), PictureFiles::progressThumbnail(pid),
                                     PictureFiles::order(pid), PictureFiles::completedOrder(pid)}) {
                writeFile(path, "painted");
            }
        }
    });

    RunningHub run;
    for (int64_t pid = 1; pid <= std::ssize(rows); ++pid) {
        SCOPED_TRACE(rows[pid - 1].progress);
        const bool isKept = !rows[pid - 1].isCompleted;
        for (const auto& path :
             {PictureFiles::progress(pid), PictureFiles::progressThumbnail(pid), PictureFiles::order(pid)}) {
            EXPECT_EQ(fs::exists(path), isKept) << path;
        }
        EXPECT_TRUE(fs::exists(PictureFiles::completedOrder(pid))) << "the replay of a completion stays";
    }
}

TEST(Restart, TheDeviceKeepsItsId) {
    const std::string firstIdFile = scratchFolder() + "/first-id";
    runInChild([&] {
        RunningHub run;
        writeFile(firstIdFile, AppUtils::shared->deviceId);
        // Crashing right after the start shows that the id is stored during the start and not at
        // an orderly exit.
        crash();
    });
    RunningHub run;
    EXPECT_THAT(readFile(firstIdFile), testing::MatchesRegex("[a-zA-Z0-9]{12}"));
    EXPECT_EQ(run.journal.calls("setUserId").at(0)[0].asString(), readFile(firstIdFile));
}

TEST(Restart, ADatabaseThatCannotBeOpenedIsReportedAndStartUpGoesOn) {
    fs::remove_all(documents());
    // Creating a file below it turns "db.sqlite" into a folder, which SQLite cannot open.
    writeFile(documents() + "db.sqlite/file", "");
    runInChild([] {
        RunningHub run;
        run.app.expectInternalError("void AppUtils::initialize()", 110);
        EXPECT_EQ(AppUtils::shared->deviceId.size(), 12u);
    });
    EXPECT_TRUE(fs::exists(documents() + "db.sqlite/file")) << "what is no database stays where it is";
}

TEST(Restart, ADamagedDatabaseIsSetAsideBesideAnEarlierOneAndANewOneIsBegun) {
    fs::remove_all(documents());
    const std::string rubbish(4096, 'x');
    // The first name for a damaged database is taken, so the rubbish has to move to
    // "db.damaged-2.sqlite" and leave this one alone.
    writeFile(documents() + "db.damaged-1.sqlite", "earlier");
    writeFile(documents() + "db.sqlite", rubbish);
    runInChild([] {
        RunningHub run;
        run.app.expectInternalError("void AppUtils::initialize()", 111);
        EXPECT_EQ(AppSettings::get<std::string>("gdid"), AppUtils::shared->deviceId);
    });
    EXPECT_EQ(readFile(documents() + "db.damaged-1.sqlite"), "earlier");
    EXPECT_EQ(readFile(documents() + "db.damaged-2.sqlite"), rubbish);
}

}  // namespace
