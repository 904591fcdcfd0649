/*
 * Starts the app against a local server and gives the tests their means to serve content, open the
 * library, tap and read the shown grid. Control goes from serve() through open(), which changes
 * the scene and sets the library pointer, to settle(), which waits for loading and animations. The
 * reading helpers start from that pointer, so open() has to come first. They all look at the grid
 * that is visible now, so the same call can answer differently after a tap.
 */
#include "tests/App/library/LibraryFixture.h"

#include <algorithm>

#include "App/game/BetweenScenesData.h"
#include "App/library/LibraryScrollLine.h"
#include "App/services/PictureFiles.h"
#include "App/widgets/TransitionSceneAnimation.h"
#include "mod/core/FUtils.h"
#include "mod/ftarvo/FTransitionScene.h"
#include "mod/ftarvo/font/FLabel.h"
#include "tests/support/Sql.h"

namespace {

// Puts the comma in front only if there is something to add, so an empty argument leaves the JSON
// valid. Callers therefore pass members without a leading comma.
std::string members(const std::string& text) {
    return text.empty() ? text : ',' + text;
}

}  // namespace

// With last below first the result is an empty array.
std::string pictures(int first, int last) {
    std::string text = "[";
    for (int id = first; id <= last; ++id) text += string_format(R"({"id":%d}%s)", id, id < last ? "," : "");
    return text + ']';
}

std::string catalogue(const std::string& allPictures, const std::string& root, const std::string& library) {
    // All Library is the category with cid 3. Picture 999 sits in another one and would show up in
    // a listing that read the wrong category.
    return R"({"library":{"categories":[{"cid":1,"pics":[{"id":999}]},{"cid":3,"pics":)" + allPictures + "}]" +
           members(library) + '}' + members(root) + '}';
}

LibraryFixture::LibraryFixture() {
    app.step();
    // An ASSERT cannot be used in a constructor, as it returns a value. The wait is needed because
    // open() casts the scene to FScene.
    EXPECT_TRUE(app.stepUntil([&] { return dynamic_cast<FScene*>(&app.scene()); }));
}

void LibraryFixture::serve(const std::string& staticBody, const std::string& dynamicBody, int staticStatus) {
    server.answer(kStaticRequest, staticStatus, staticBody);
    server.answer(kDynamicRequest, 200, dynamicBody);
    server.answer("/imgs/", 200, _icon);
}

void LibraryFixture::open(const std::string& returnUrl, BetweenScenesData* data) {
    // The old screen goes away during the change, so the wait below must not see its pointer and
    // take it for the new one.
    library = nullptr;
    FWindowsManager& windows = dynamic_cast<FScene&>(app.scene()).windowsManager;
    // The callback holds references to the parameters of open(), which is one more reason to wait
    // here until it has run.
    FTransitionScene::changeScene<LibraryScene>(windows, new TransitionSceneAnimation, [&](LibraryScene& opened) {
        library = &opened;
        opened.betweenScenesData = data;
        // The page is chosen before the scene runs, so the screen comes up on it at once.
        if (!returnUrl.empty()) opened.navigate(Url(returnUrl));
        return true;
    });
    ASSERT_TRUE(app.stepUntil([&] { return library && library->node->isRunning(); }));
    settle();
}

void LibraryFixture::settle() {
    ASSERT_TRUE(app.stepUntil([&] { return !_isWaiting(); }));
    // Loading may be over while windows and lists still move. Six steps of 0.1 give them 0.6
    // seconds to finish.
    app.step(6, 0.1f);
}

bool LibraryFixture::_isWaiting() const {
    // Daily has a loading sign of its own, and the library's sits in the grid of the selected
    // chip. Own counts as never waiting.
    if (part("rootDaily").isVisible()) return part("loading-Daily").isVisible();
    return part("rootLibrary").isVisible() && partOf(*grid().node, "loading").isVisible();
}

int64_t LibraryFixture::install(int64_t spid, double progress) {
    // The local id differs from the spid on purpose, 1002 for picture 2, so that a mix-up of the
    // two is noticed. The icon is filed under the local id.
    const int64_t pid = 1000 + spid;
    runSql(hub.database, string_format("INSERT INTO pictures (pid, spid, progress, lasttouch) "
                                       "VALUES (%ld, %ld, %f, '2024-01-01 00:00:00')",
                                       pid, spid, progress));
    writeFile(PictureFiles::icon(pid), _icon);
    return pid;
}

void LibraryFixture::markCompleted(int64_t spid) {
    // Writes to the history alone and installs nothing, so a picture can be completed without
    // having a local copy.
    runSql(hub.database, string_format("INSERT INTO pictures_history VALUES (%ld, CURRENT_TIMESTAMP)", spid));
}

void LibraryFixture::tapAndSettle(const engine::Node& button) {
    app.tap(button);
    settle();
}

engine::Node& LibraryFixture::chip(const std::string& title) {
    FScrollCtrl& strip = *part("scrollTags").fGetComponent<FScrollCtrl>();
    for (const FScrollCtrl::Item* item : strip.items()) {
        engine::Node* node = item->node();
        // The chip without a title is the one for adding a tag, and it is found as "+".
        if (!node || (node->prefabChildByName("title") ? textOf(*node, "title") : "+") != title) continue;
        // A chip outside the strip's view could not be hit by a tap, so it is moved in before its
        // button is handed out.
        strip.scrollForVisible(item, 0, false, false);
        return partOf(*node, "btn");
    }
    throw std::runtime_error("No chip " + title);
}

Texts LibraryFixture::chipTitles() const {
    Texts titles;
    for (const FScrollCtrl::Item* item : part("scrollTags").fGetComponent<FScrollCtrl>()->items()) {
        if (item->node() && item->node()->prefabChildByName("title")) titles.push_back(textOf(*item->node(), "title"));
    }
    return titles;
}

engine::Node* LibraryFixture::popup() const {
    const auto& windows = library->pWindowsManager->windows();
    return windows.count > 1 ? windows[windows.count - 1]->node : nullptr;
}

FScrollCtrl& LibraryFixture::grid() const {
    if (part("rootDaily").isVisible()) return *part("scrollDaily").fGetComponent<FScrollCtrl>();
    if (part("rootOwn").isVisible()) return *part("scrollOwn").fGetComponent<FScrollCtrl>();
    // Each chip has its own page under this root, and the visible one is the selected one.
    for (const engine::Node* page : part("libraryScrollsRoot").children()) {
        if (page->isVisible()) return *page->fGetComponent<FScrollCtrl>();
    }
    throw std::runtime_error("No page is selected");
}

std::vector<LibraryIconData*> LibraryFixture::entries() const {
    std::vector<LibraryIconData*> all;
    for (const FScrollCtrl::Item* item : grid().items()) {
        // Headers and message rows have no line and add nothing. The pointers lead to the screen's
        // own data and are not to be kept beyond it.
        if (auto* line = LibraryScrollLine::of(*item)) all.insert(all.end(), line->icons.begin(), line->icons.end());
    }
    return all;
}

LibraryIconData& LibraryFixture::entry(int64_t spid) const {
    for (LibraryIconData* candidate : entries()) {
        if (candidate->spid == spid) return *candidate;
    }
    throw std::runtime_error("No entry " + std::to_string(spid));
}

Ids LibraryFixture::listed() const {
    Ids ids;
    for (const LibraryIconData* each : entries()) ids.push_back(each->spid);
    return ids;
}

std::vector<engine::Node*> LibraryFixture::rows(const std::string& prefab) const {
    std::vector<engine::Node*> found;
    for (const FScrollCtrl::Item* item : grid().items()) {
        // A row out of view may have no node yet and is then not found, so scroll to it before
        // asking.
        if (item->node() && item->node()->prefabInstanceGUID == prefab) found.push_back(item->node());
    }
    return found;
}

std::string LibraryFixture::textOf(engine::Node& instance, const std::string& label) {
    return partOf<FLabel>(instance, label).getText();
}
