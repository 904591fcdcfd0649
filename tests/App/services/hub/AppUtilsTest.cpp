/*
 * Checks the helpers around the running hub: request parameters, file copying and storing,
 * downloaded descriptions, reminders, the tag catalogue and the dialogs. The cases put rows into
 * the hub's database or files into the documents folder, call a helper, and compare what it
 * returns or what the journal recorded on the platform side. Files saved there take precedence
 * over shipped content, so what a case writes changes the answers that follow. Failures are
 * announced with the place and code under which they are reported.
 */
#include "App/services/ABTest.h"
#include "App/services/AppInputTagEvent.h"
#include "App/services/SysHelper.h"
#include "App/services/Url.h"
#include "mod/FEPlayer/FJson.h"
#include "mod/engine/Director.h"
#include "mod/sql/DateTime.h"
#include "tests/support/HubFixture.h"

using testing::_;
using testing::EndsWith;
using testing::Pair;

namespace {

using Hub = HubFixture;

TEST(HubHash, IsTheSha1WithAZeroByte) {
    EXPECT_EQ(AppUtils::hash(""), "da39a3ee5e6b4b0d3255bfef95601890afd8070900");
    EXPECT_EQ(AppUtils::hash("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d00");
}

TEST_F(Hub, ApiRequestsDescribeTheDeviceAndTheDecidedTests) {
    ABTest::get("rewarded_help").get();
    const Url url = AppUtils::getAPIUrl();
    EXPECT_THAT(url.getUrl(), EndsWith("/api/api.php"));
    EXPECT_THAT(url.query,
                ElementsAre(Pair("ab_rewarded_help_source", "client_decision"), Pair("ab_rewarded_help_value", "off"),
                            Pair("appver", "2.0.0"), Pair("dbver", "7"), Pair("gdid", hub.deviceId), Pair("model", _),
                            Pair("platform", "android"), Pair("sysver", _), Pair("tzso", _)));

    EXPECT_EQ(AppUtils::getAPITagsParam(), "");
    // The columns are id, tag, state and sort order. Tag 2 is left out because of its state 2, and
    // the others follow their sort order: tag 3 with 1 comes before tag 1 with 9, which gives
    // "3,1".
    runSql(hub.database, "INSERT INTO player_tags VALUES (1, 'a', 1, 9), (2, 'b', 2, 5), (3, 'c', 3, 1)");
    EXPECT_EQ(AppUtils::getAPITagsParam(), "3,1");
}

TEST_F(Hub, ListedInterstitialPlacementsReplaceTheDefaults) {
    EXPECT_TRUE(AppUtils::IsInterstitialOn("game_back"));
    EXPECT_FALSE(AppUtils::IsInterstitialOn("game_start"));
    hub.interstitialPlacements = {"game_start"};
    EXPECT_FALSE(AppUtils::IsInterstitialOn("game_back"));
    EXPECT_TRUE(AppUtils::IsInterstitialOn("game_start"));
}

TEST_F(Hub, CopiesFilesWholeOrSaysWhyNot) {
    const std::string from = app.cacheFolder() + "from", to = app.documentsFolder() + "to";
    std::string content;
    // Counting numbers make the text differ from place to place, so a lost, repeated or swapped
    // block would change it.
    for (int i = 0; content.size() < 70'000; ++i) content += std::to_string(i);
    writeFile(from, content);
    EXPECT_TRUE(AppUtils::fileCopy(from, to));
    EXPECT_TRUE(readFile(to) == content);

    // One failure for each stage of the copy, told apart by its code: the target's folder does not
    // exist, the source does not exist, the source opens but its first bytes cannot be read, and
    // the target opens but refuses writes as a full disk would.
    const std::tuple<std::string, std::string, int> failures[]{{from, "/no/such/folder", 377},
                                                               {from + "-missing", to, 383},
                                                               {"/proc/self/mem", to, 394},
                                                               {from, "/dev/full", 398}};
    for (const auto& [source, target, code] : failures) {
        app.expectInternalError("AppUtils::fileCopy", code);
        EXPECT_FALSE(AppUtils::fileCopy(source, target)) << code;
    }
}

TEST_F(Hub, StoredContentComesBackUnlessDamaged) {
    const auto store = [&](const std::string& name, std::string_view text) {
        FHeap<uint8_t> bytes;
        bytes.add_array(reinterpret_cast<const uint8_t*>(text.data()), text.size());
        AppUtils::storeFile(app.documentsFolder() + name, bytes);
    };
    store("good", R"({"a": 1} // comment)");
    store("cut", R"({"a": 1, "b)");
    app.expectInternalError("AppUtils::loadLastContent", 467);
    for (const auto& [name, expected] : {std::pair{"good", 1}, {"missing", 0}, {"cut", 0}}) {
        // Starts with a value so that a load that finds nothing has to clear it; leaving "stale"
        // in place would fail the null check below.
        Json::Value json = "stale";
        AppUtils::loadLastContent(json, name);
        EXPECT_EQ(FJson::get<int>(json, "a"), expected) << name;
        EXPECT_EQ(json.isNull(), expected == 0) << name;
    }

    app.expectInternalError("AppUtils::storeFile", 406);
    store("no/such/folder", "{}");
    app.expectInternalError("AppUtils::storeFile", 410);
    // The file inside turns "folder" into a directory that is not empty, which a stored file
    // cannot replace. This fails at a later stage than the absent folder above, hence the other
    // code.
    writeFile(app.documentsFolder() + "folder/file", "");
    store("folder", "{}");
}

TEST_F(Hub, FindsAPicturesDescriptionInEitherForm) {
    const auto text = [](int64_t spid) {
        return FJson::get<std::string>(AppUtils::loadDescription(spid, 4), "description");
    };
    EXPECT_EQ(text(880), "shipped");
    EXPECT_EQ(text(881), "");

    app.expectInternalError("AppUtils::loadDescription", 700);
    // A file holds either the description itself or a "pics" list, in which the entry whose pid
    // equals the requested spid is taken. Entries that are not objects, like the 7, are passed
    // over. Text that is not JSON is reported and gives an empty description.
    const std::pair<const char*, const char*> cases[]{
        {R"({"description": "whole"})", "whole"},
        {R"({"pics": [7, {"pid": 4, "description": "other"}, {"pid": 880, "description": "entry"}]})", "entry"},
        {R"({"pics": [{"pid": 4, "description": "other"}]})", ""},
        {"<html>", ""},
    };
    for (const auto& [file, expected] : cases) {
        writeFile(app.documentsFolder() + "c4n", file);
        EXPECT_EQ(text(880), expected) << file;
    }
}

TEST_F(Hub, RemindersFollowThePlayersStateAndCountFromTheAnchor) {
    // Long and short key names are mixed on purpose, since both must be understood. The 59-second
    // entry is too soon to be scheduled and takes no number, so the 600-second one becomes
    // reminder 1.
    writeFile(app.documentsFolder() + "content-stat", R"({"notifications": {
        "default": [{"interval": 59}, {"interval": 600, "title": "Come", "body": "back"}, {"i": 7200, "b": 4}],
        "unfinished": [{"i": 3600, "t": "Finish", "m": "it"}]}})");
    const auto scheduled = [&] {
        journal.clear();
        AppUtils::updateLocalNotifications();
        EXPECT_EQ(journal.calls("clearNotifications").size(), 1u);
        std::vector<std::string> all;
        for (Json::Value call : journal.calls("scheduleNotification")) {
            // In whole minutes, because the clock moves on while the test runs.
            call[3] = (call[3].asInt64() + 30'000) / 60'000;
            all.push_back(FJson::write(call));
            all.back().pop_back();
        }
        return all;
    };

    runSql(hub.database, "INSERT INTO pictures (spid, progress) VALUES (1, 1.0)");
    EXPECT_THAT(scheduled(), ElementsAre(R"([1,"Come","back",10,"t=ln",1])", R"([2,"","",120,"t=ln",4])"));

    runSql(hub.database, "INSERT INTO pictures (spid, progress) VALUES (2, 0.5)");
    // With the anchor 600 seconds in the past, 3600 - 600 = 3000 seconds remain, which is 50
    // minutes.
    hub.notificationsAnchor = SQL::DateTime::now() - 600;
    EXPECT_THAT(scheduled(), ElementsAre(R"([1,"Finish","it",50,"t=ln",1])"));

    // The empty list replaces the "unfinished" reminders, so the default ones apply again although
    // a picture is unfinished. Counted from the anchor, the 600-second entry is due now and drops
    // out, and 7200 - 600 = 6600 seconds give 110 minutes.
    writeFile(app.documentsFolder() + "content-dyn", R"({"N": {"unfinished": []}})");
    EXPECT_THAT(scheduled(), ElementsAre(R"([1,"","",110,"t=ln",4])"));
}

TEST_F(Hub, ASavedTagCatalogueWinsOverTheShippedOne) {
    const std::string path = app.documentsFolder() + "tags.jdb";
    EXPECT_EQ(hub.tagsDB.version, 3);
    hub.tagsDB.version = 4;
    hub.tagsDB.save();
    EXPECT_EQ(readFile(path), R"({"tags":[{"id":5,"tag":"Cats"},{"id":9,"tag":""}],"version":4})"
                              "\n");

    TagsDB reloaded;
    reloaded.load();
    EXPECT_EQ(reloaded.version, 4);
    EXPECT_EQ(reloaded.tags.count, 2);

    app.expectInternalError("void TagsDB::load()", 41);
    writeFile(path, "{");
    // The damaged file leaves an empty catalogue, not the two tags loaded before.
    reloaded.load();
    EXPECT_EQ(reloaded.tags.count, 0);
}

TEST_F(Hub, TheTagDialogOffersTheCatalogueAndAnswersWithAnEvent) {
    std::string typed;
    engine::Director::shared().eventDispatcher().addListener("app_input_tag", app.scene(), [&](engine::Event& event) {
        typed = dynamic_cast<AppInputTagEvent&>(event).text;
    });
    SysHelper::InputTag();
    ASSERT_TRUE(app.isTagDialogOpen());
    EXPECT_THAT(app.suggestedTags(), testing::Contains("Cats"));

    app.typeTag("Kätzchen 🐈");
    app.step();
    EXPECT_EQ(typed, "Kätzchen 🐈");
}

TEST_F(Hub, FeedbackNamesTheDevice) {
    SysHelper::feedback();
    EXPECT_THAT(journal.calls("feedback").at(0)[2].asString(), EndsWith("below\ngdid:" + hub.deviceId + "\n\n"));
}

}  // namespace
