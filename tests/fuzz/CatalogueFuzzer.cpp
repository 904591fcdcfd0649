// The two catalogue documents, from the server through the library screen to every one of its grids.

#include "App/library/LibraryScene.h"
#include "App/library/ReturnUrl.h"
#include "App/services/DownloadManager.h"
#include "App/widgets/Prefabs.h"
#include "mod/ftarvo/FButtonPerformer.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/fuzz/JsonMutator.h"
#include "tests/fuzz/Screens.h"
#include "tests/support/Sql.h"
#include "tests/support/UnreliableServer.h"
#include "tests/support/WallClock.h"

namespace {

// Just over an hour. resetPlayer() lets this much time pass before each input, so that a library
// screen kept from the last input has reason to ask for its documents again.
constexpr int kCatalogueLifeSeconds = 3601;
// Both documents below give this tag pictures, and kPlayer has the player follow it, so its page
// has content with either. The 5 is written out in all three and has to change together.
constexpr int64_t kFollowedTag = 5;
/// A new screen takes as long as many inputs.
constexpr size_t kInputsToASuggestion = 16;

// Ids recur on purpose: picture 3 stands under "GR", tag 5 and category 3, and pictures 1 and 2
// are those kPlayer has begun and finished. The days include a leap day and one far ahead.
constexpr char kLongKeys[] = R"({
    "settings": {"delay_new_label": 2, "abtests": {"rewarded_help": "on", "content_level": "easy"},
        "android": {"banner_position": "top", "banner_add_top": 4, "banner_add_bottom": 4,
            "interstitial_stl_interstitial": 9, "interstitial_placements": [{"name": "game_start", "chance": 100}]}},
    "notifications": {"default": [{"interval": 900, "title": "a", "body": "b", "badge": 2}], "unfinished": [{"i": 99}]},
    "ads2": {"android": {"phone": {"banner_adunit": "b"}, "interstitialShowTimeLimitR": 3, "isCCPAApply": 1}},
    "recommendations": [{"id": 1}, {"id": 4}], "GR": [{"id": 2}, {"id": 3}, {"id": 4}, {"id": 6}],
    "PTG": [{"c": 1, "a": 1, "id": 7, "t": "Owls"}, {"c": 2, "a": 2, "id": 7, "t": "Owls"}],
    "tags": [{"id": 5, "pics": [{"id": 3, "vieworder": 8}]}, {"id": 7, "pics": [{"id": 4}]}],
    "library": {"suggestion_tags": [{"id": 7, "tag": "Owls", "color": 4278190335}, {"id": 5, "tag": "Cats"}],
        "categories": [{"cid": 3, "pics": [{"id": 1, "vieworder": 5}, {"id": 2}, {"id": 3, "only_default_level": 1}]}],
        "daily": [{"id": 2, "day": "20240301"}, {"id": 5, "day": "20240229"}, {"id": 6, "day": "29990101"}]}})";

// Much of the same structure under short keys, such as "T" with "P" where the document above has
// "tags" with "pics". Tag 5 and category 3 occur in both with different pictures, so a run that
// gets both documents has to bring them together.
constexpr char kShortKeys[] = R"({
    "S": {"dnl": 1, "AB": {"rewarded_help": "force_off"}, "A": {"bp": "bottom", "intp": [{"n": "x", "c": 0}]}},
    "N": {"default": [{"i": 61, "t": "a", "m": "b", "b": 0}]}, "R": [{"id": 8, "odl": 1}],
    "T": [{"id": 5, "P": [{"id": 9, "vo": 9}]}],
    "L": {"ST": [{"id": 8, "tag": "Foxes"}], "C": [{"cid": 3, "P": [{"id": 9, "vo": 20}]}],
        "D": [{"id": 9, "d": "20231231"}]}})";

// The deletes come first, so that each input meets the same rows, whatever the one before left.
constexpr char kPlayer[] = R"(
    DELETE FROM pictures; DELETE FROM pictures_history; DELETE FROM player_tags;
    INSERT INTO pictures (pid, spid, progress) VALUES (1, 1, 0.5), (2, 2, 1);
    INSERT INTO pictures_history VALUES (2, CURRENT_TIMESTAMP);
    INSERT INTO player_tags (tagid, tag) VALUES (5, 'Cats');)";

// These outlive an input. gLibrary is null before the first run and after followSuggestion(),
// which makes the next run() open a new screen.
UnreliableServer* gServer = nullptr;
Harness* gApp = nullptr;
LibraryScene* gLibrary = nullptr;

void resetPlayer() {
    AppUtils& hub = *AppUtils::shared;
    runSql(hub.database, kPlayer);
    // The SQL changes the tables alone, so what the hub holds in memory is put back by hand.
    // Otherwise one input's tags and view order would reach the next, and a failure might not
    // repeat from its input alone.
    hub.tagsDB.version = 0;
    hub.tagsDB.tags.clear();
    hub.picturesLastViewOrder = 1;
    passTime(kCatalogueLifeSeconds);
}

/// Hands out time, and draws nothing, until the library has had both documents.
void awaitCatalogue() {
    // The tick follows each look at the tasks, also the one that finds none in progress, so at
    // least one is always handed out. There is no limit on the rounds: a download that never ends
    // shows as a hang.
    for (bool isWaiting = true; isWaiting;) {
        isWaiting = false;
        AppUtils::shared->memoryDownloads->enumerate(
            [&](TaskManager::Task& task) { isWaiting |= task.state() == TaskManager::Task::State::Processing; });
        engine::Director::shared().scheduler().tick(Harness::kFrameTime);
    }
}

void showGrid(const char* grid, int64_t tag = 0) {
    Url url = ReturnUrl::forGrid(grid, tag);
    // Picture 2, which kPlayer has finished, is the one to return to in each grid.
    url.query[ReturnUrl::kPictureKey] = '2';
    gLibrary->navigate(url);
    engine::Director::shared().scheduler().tick(Harness::kFrameTime);
}

// Depth first, the node itself before its children; null when no node below has the name.
engine::Node* findSuggestion(engine::Node& node) {
    if (node.nodeName == "addlabel") return &node;
    for (engine::Node* child : node.children()) {
        if (engine::Node* found = findSuggestion(*child)) return found;
    }
    return nullptr;
}

/// This adds a page to the screen, so the next input gets a new one.
void followSuggestion() {
    engine::Node* chip = findSuggestion(*gLibrary->node);
    // Without a suggestion nothing is clicked, and the screen stays for the next input.
    if (!chip) return;
    auto& button = partOf<FButtonPerformer>(*chip, "btn");
    // A copy, so that the handler lives until it returns even if the click replaces the button
    // that owns it.
    const auto click = button.onClick;
    click(&button);
    awaitCatalogue();
    gLibrary = nullptr;
}

}  // namespace

std::vector<std::string> fuzz::setUp() {
    // Never deleted, as the server and the app serve each input until the process ends.
    gServer = new UnreliableServer;
    gApp = startApp(gServer->address());
    // Both orders, because the first piece answers one address and the second the other. The last
    // seed leaves the second document empty.
    return {Pieces::join({kLongKeys, kShortKeys}), Pieces::join({kShortKeys, kLongKeys}),
            Pieces::join({kLongKeys, "{}"})};
}

void fuzz::run(std::string_view input) {
    Pieces pieces(input);
    // The server still has the state and answers of the previous input, so it is reset before the
    // new ones are set.
    gServer->recover();
    gServer->answer("/main_android", 200, std::string(pieces.next()));
    gServer->answer("action=main", 200, std::string(pieces.next()));
    gServer->answer("/imgs/", 404);
    resetPlayer();

    if (gLibrary) {
        gLibrary->onEnterForeground();
    } else {
        gLibrary = showScreen<LibraryScene>(*gApp, [](LibraryScene&) { return true; });
    }
    awaitCatalogue();
    for (const char* grid : {ReturnUrl::kForYou, ReturnUrl::kSandbox, ReturnUrl::kDaily}) showGrid(grid);
    showGrid(ReturnUrl::kLibraryPage, kFollowedTag);
    showGrid(ReturnUrl::kLibraryPage);
    // Taken from the input's size, not from a count of runs, so that an input replayed alone takes
    // the same way: 32 bytes follow a suggestion, 33 do not.
    if (input.size() % kInputsToASuggestion == 0) followSuggestion();
    gApp->step();
    AppUtils::updateLocalNotifications();
}

// Changes one document and keeps the other: an even seed picks the first, an odd one the second.
// Pieces after the second are dropped. A result longer than maxSize is cut off there, and the size
// returned is what was copied.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    fuzz::Pieces pieces({reinterpret_cast<const char*>(data), size});
    std::string documents[] = {std::string(pieces.next()), std::string(pieces.next())};
    documents[seed % 2] = mutatedJson(documents[seed % 2], seed);
    return fuzz::Pieces::join({documents[0], documents[1]}).copy(reinterpret_cast<char*>(data), maxSize);
}
