/*
 * Starts the content server on a scratch folder and asks it over HTTP for files, for paths that
 * lead out of the folder and for API actions, comparing status and body. A second test calls the
 * function that adds the daily pictures to a catalogue directly, without a server.
 */
#include "desktop/server/ContentServer.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <filesystem>

#include "desktop/server/LocalCatalogue.h"
#include "mod/FEPlayer/FJson.h"
#include "tests/support/ScratchFolder.h"

namespace {

// Pictures 1 and 3 share a tag, while 2 shares only the category with them; the answers about
// picture 3 below depend on that.
constexpr char kCatalogue[] = R"({"library": {"categories": [{"cid": 3, "pics": [{"id": 1}, {"id": 2}, {"id": 3}]}]},
                                  "tags": [{"id": 9, "pics": [{"id": 1}, {"id": 3}]}]})";

TEST(ContentServer, ServesItsFolderAndTheApiAndNothingElse) {
    const std::string folder = scratchFolder() + "/content";
    writeFile(folder + "/main_android_2.0.0.json", kCatalogue);
    writeFile(folder + "/imgs/c1i", "icon");
    // Its path begins with the whole path of the folder, so a check that merely compared prefixes
    // would let it through.
    writeFile(folder + "-secret", "secret");
    // The link lies inside the folder but its target does not, so the name alone does not tell.
    std::filesystem::create_symlink(folder + "-secret", folder + "/link");
    const ContentServer server(folder, ContentServer::Catalogue::AsItStands);
    httplib::Client client("http://" + server.address());

    struct Case {
        std::string path, form;
        int status;
        std::string body;
    };
    // A path that leads out of the folder gets 403, also with its dots written as %2e; a missing
    // file or a directory gets 404. Doubled slashes count as one. Completing picture 3 brings up
    // 1, its companion under tag 9, and not 2.
    for (const Case& each : std::vector<Case>{
             {"//imgs//c1i", "", 200, "icon"},
             {"/main_android_2.0.0.json", "", 200, kCatalogue},
             {"/imgs/c2i", "", 404, ""},
             {"/imgs", "", 404, ""},
             {"/../content-secret", "", 403, ""},
             {"/imgs/%2e%2e/%2e%2e/content-secret", "", 403, ""},
             {"/link", "", 403, ""},
             {"/" + folder + "-secret", "", 404, ""},
             {"//api/api.php", "action=main", 200, R"({"R":[]})"},
             {"/api/api.php", "action=picture%5Fcompleted&spid=3", 200, R"({"R":[{"id":1}]})"},
             {"/api/api.php", "action=picture_remove_recommendation&spid=3", 200, R"({"R":[]})"},
             {"/api/api.php", "action=dance", 400, ""},
         }) {
        // A case without a form is a GET, and one with a form is a POST.
        const httplib::Result result = each.form.empty()
                                           ? client.Get(each.path)
                                           : client.Post(each.path, each.form, "application/x-www-form-urlencoded");
        // Without a reply there is no response to look into, so this must stop the test before the
        // arrow is used.
        ASSERT_TRUE(result) << each.path;
        EXPECT_EQ(result->status, each.status) << each.path << ' ' << each.form;
        EXPECT_EQ(result->body, each.body) << each.path << ' ' << each.form;
    }
}

TEST(ContentServer, ADayKeepsItsPictureFromOneDayToTheNext) {
    using namespace std::chrono;
    const auto dailyOn = [](sys_days day) {
        Json::Value catalogue;
        EXPECT_TRUE(FJson::parse(withDailyPictures(kCatalogue, day), catalogue));
        return catalogue["library"]["daily"];
    };
    const Json::Value today = dailyOn(2027y / March / 1);
    ASSERT_EQ(today.size(), 45);
    EXPECT_EQ(today[0]["day"], "2027-03-01");
    // The list runs from the given day backwards: 44 days before 1 March is 16 January.
    EXPECT_EQ(today[44]["day"], "2027-01-16");
    EXPECT_NE(today[0]["id"], today[1]["id"]);
    // Seen a day earlier, the same entry stands first instead of second, so its picture must
    // follow from the date and not from its place in the list.
    EXPECT_EQ(today[1], dailyOn(2027y / February / 28)[0]);
}

}  // namespace
