/*
 * Covers the data behind the entries of the library: server paths, copies of an entry, and the
 * caches over the database tables. Paths are built from the element's id, its "odl" flag and the
 * hub's content level. The caches read their table when first asked and then answer from memory,
 * so a test changes the tables afterwards to tell a cached answer from a fresh one.
 */
#include "App/services/CachedHistory.h"
#include "App/services/CachedPictures.h"
#include "App/services/CachedTags.h"
#include "App/services/DoubleJsonRoot.h"
#include "App/services/DownloadManager.h"
#include "App/services/LibraryIconData.h"
#include "tests/support/HubFixture.h"
#include "tests/support/Json.h"

namespace {

using LibraryData = HubFixture;

TEST_F(LibraryData, PathsFollowTheContentLevel) {
    // The easy level moves the icon and game paths to another folder but not the description, and
    // "odl" of 1 keeps all three in the usual one. An id that is not a number becomes 0, so "../x"
    // cannot enter a path.
    const struct {
        bool easy;
        const char *element, *paths;
    } cases[] = {
        {false, R"({"id":880})", "/imgs/c880i /imgs/c880g2048 /imgs/c880n"},
        {true, R"({"id":880})", "/imgs-l256/c880i /imgs-l256/c880g2048 /imgs/c880n"},
        {true, R"({"id":880,"odl":1})", "/imgs/c880i /imgs/c880g2048 /imgs/c880n"},
        {false, R"({"id":"../x"})", "/imgs/c0i /imgs/c0g2048 /imgs/c0n"},
    };
    for (const auto& [easy, text, paths] : cases) {
        hub.contentLevelEasy = easy;
        DoubleJsonRoot element;
        element.baseDocument = json(text);
        LibraryIconData entry;
        entry.setInfo(element);
        EXPECT_EQ(entry.iconPath + ' ' + entry.gamePath + ' ' + entry.descriptionPath, paths);
    }
}

TEST_F(LibraryData, ACopySharesNeitherCellNorTasks) {
    LibraryIconData entry;
    entry.spid = 5;
    entry.dayLabel = "24";
    entry.iconDownload = hub.fileDownloads->get<DownloadTask>("icon", 0, Url());
    // The new entry takes the data but starts with no day label and no download, since those
    // belong to the cell that shows the original.
    LibraryIconData copy = entry;
    EXPECT_TRUE(copy.spid == 5 && copy.dayLabel.empty() && !copy.iconDownload);
    copy.spid = 6;
    // Assignment follows the same rule from the other side: spid becomes 6, while the target keeps
    // its own label and download.
    entry = copy;
    EXPECT_TRUE(entry.spid == 6 && entry.dayLabel == "24" && entry.iconDownload);
}

TEST_F(LibraryData, CachesReadTheirTablesOnce) {
    // Pictures 1 and 2 share spid 10, and the entry is expected to take the second, whose progress
    // of 0.5 is the higher. The tags are inserted in the opposite of their expected order.
    runSql(hub.database,
           "INSERT INTO pictures (pid, spid, progress) VALUES (1, 10, 0.25), (2, 10, 0.5);"
           "INSERT INTO pictures_history VALUES (20, CURRENT_TIMESTAMP);"
           "INSERT INTO pictures_history_remove_recommendations (spid) VALUES (30);"
           "INSERT INTO player_tags VALUES (1, 'last', 2, 9), (2, 'first', 1, 3)");

    CachedPictures pictures;
    LibraryIconData installed, absent;
    installed.spid = 10;
    installed.load_spid(pictures);
    absent.load_spid(pictures);
    EXPECT_TRUE(installed.pid == 2 && installed.progress == 0.5 && absent.pid == 0);

    CachedHistoryCompleted completed;
    CachedHistoryRemoveRecommendations removed;
    // Solved and removed entries live in separate tables, so 30 counts as removed but not as
    // solved.
    EXPECT_TRUE(completed.wasSolved(20) && !completed.wasSolved(30) && removed.wasRemoved(30));

    CachedTags tags;
    EXPECT_EQ(tags.getObject(3), nullptr);
    ASSERT_EQ(tags.tags.count, 2);
    EXPECT_EQ(tags.tags[0]->tag, "first");

    // Changes the tables behind the caches' backs. The loaded caches keep their old answers, while
    // getOneObject sees the new state because it does not use the loaded list.
    runSql(hub.database, "DELETE FROM pictures_history; UPDATE player_tags SET state = 1");
    EXPECT_TRUE(completed.wasSolved(20));
    EXPECT_FALSE(tags.getObject(1)->isShown());
    EXPECT_TRUE(CachedTags::getOneObject(1)->isShown());
    EXPECT_FALSE(CachedTags::getOneObject(3));
    // Passing true forces a new read, after which the deleted history row is gone from the cache
    // as well.
    completed.cache(true);
    EXPECT_FALSE(completed.wasSolved(20));
}

}  // namespace
