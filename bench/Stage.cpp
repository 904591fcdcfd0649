/*
 * Runs the game in this process against a local content server and drives it with taps and stepped
 * frames. Construction plays the library's first picture once and keeps its ids and both tap
 * points. Later calls look the grid up afresh through shownGrid instead of keeping a pointer to
 * it, and their waits step frames until a condition holds, failing through require.
 */
#include "bench/Stage.h"

#include <GLES2/gl2.h>

#include "App/library/LibraryScene.h"
#include "App/library/LibraryScrollLine.h"
#include "App/library/PictureInstaller.h"
#include "App/library/ReturnUrl.h"
#include "App/services/DownloadManager.h"
#include "App/widgets/Prefabs.h"
#include "App/widgets/TransitionSceneAnimation.h"
#include "bench/Samples.h"
#include "mod/ftarvo/FTransitionScene.h"

namespace {

/// Calls `visit` for every node that is shown.
void forEachShown(engine::Node& root, const std::function<void(engine::Node&)>& visit) {
    root.enumerateChildren([&](engine::Node* node) {
        if (node->isVisible()) visit(*node);
        return node->isVisible();
    });
}

// Passes over rows of other kinds. Null means that the grid has no row of pictures, which is how
// shownGrid tells the grid it wants from other lists and from one that is still empty.
const LibraryScrollLine* firstLineOf(const FScrollCtrl& grid) {
    for (const FScrollCtrl::Item* item : grid.items()) {
        if (const LibraryScrollLine* line = LibraryScrollLine::of(*item)) return line;
    }
    return nullptr;
}

}  // namespace

// The server is initialised before the app, which takes its address. The ids are read while the
// picture's game is open, so leaving it comes last.
Stage::Stage(Content& content)
    : _content(content),
      _server(content.folder(), ContentServer::Catalogue::AsItStands),
      _app({.size = kScreen, .server = _server.address(), .checksJni = false}) {
    GamePlayer(_app).leave();
    _walkToPicture();
    GamePlayer player(_app);
    _picture = {player.game().pid(), player.game().spid()};
    player.leave();
}

void Stage::_walkToPicture() {
    require(_app.stepUntil([this] { return shownGrid(); }), "the library to list pictures");
    _way.card = Harness::centreOf(*firstLineOf(*shownGrid())->icons[0]->iconNode);
    _way.play = _tapCardAndPlay(_way.card);
}

engine::Vec2 Stage::_tapCardAndPlay(engine::Vec2 card) {
    FWindowsManager& windows = *waitForScreen(_app)->pWindowsManager;
    _app.tap(card);

    require(windows.windows().count > 1, "the card to open its popup");
    const FWindow& popup = *windows.windows()[1];
    const engine::Node& caption = partOf(*popup.node, "label-Play");
    // The button's centre is measured only after the popup has come to rest; a point taken during
    // the animation could miss the button.
    require(_app.stepUntil([&] { return caption.isVisible() && !popup.isInStateAnimation; }), "a Play button");
    const engine::Vec2 play = Harness::centreOf(partOf(*popup.node, "btnPlay"));
    _app.tap(play);
    return play;
}

GamePlayer Stage::play(int64_t spid) {
    const auto findCard = [&]() -> std::pair<FScrollCtrl::Item*, const LibraryIconData*> {
        for (FScrollCtrl::Item* row : shownGrid()->items()) {
            const LibraryScrollLine* line = LibraryScrollLine::of(*row);
            if (!line) continue;
            for (const LibraryIconData* entry : line->icons) {
                if (entry->spid == spid) return {row, entry};
            }
        }
        throw std::runtime_error("the grid to list the picture " + std::to_string(spid));
    };
    shownGrid()->scrollForVisible(findCard().first, 0, false, false);
    // A card out of view may have no icon node yet, so the end of the scroll alone is not enough.
    // The card is looked up again at each step, and once more for the tap, so no pointer is held
    // across frames.
    require(_app.stepUntil([&] { return !shownGrid()->isAnimating() && findCard().second->iconNode; }),
            "the card in view");
    _tapCardAndPlay(Harness::centreOf(*findCard().second->iconNode));
    GamePlayer player(_app);
    glFinish();
    return player;
}

Installed Stage::install(const Container& picture) {
    const std::string file = scratchFolder() + "/picture";
    writeFile(file, picture.write(0));
    // Ids count up from 1, so a second install gets 2 and stays apart from the first, although
    // both pass through the same scratch file.
    const int64_t spid = ++_lastSpid;
    return {installPicture({spid, file, _content.iconFile(), {}}).pid, spid};
}

GamePlayer Stage::open(Installed picture) {
    GamePlayer player = GamePlayer::open(_app, picture.pid, picture.spid, true);
    glFinish();
    return player;
}

LibraryScene& Stage::openAllLibrary() {
    const auto loader = [](LibraryScene& library) {
        library.navigate(ReturnUrl::forGrid(ReturnUrl::kLibraryPage));
        return true;
    };
    const auto forgetCatalogue = [] {
        AppUtils::shared->memoryDownloads->clear(true, true);
        return false;
    };
    FTransitionScene::changeScene<LibraryScene>(*waitForScreen(_app)->pWindowsManager, new TransitionSceneAnimation,
                                                loader, {}, forgetCatalogue);
    auto* library = dynamic_cast<LibraryScene*>(waitForScreen(_app));
    require(library && _app.stepUntil([this] { return shownGrid(); }), "All Library to list pictures");
    return *library;
}

FScrollCtrl* Stage::shownGrid() const {
    FScrollCtrl* grid = nullptr;
    forEachShown(_app.scene(), [&](engine::Node& node) {
        auto* list = node.fGetComponent<FScrollCtrl>();
        // If several shown grids list pictures, the last one visited wins.
        if (list && firstLineOf(*list)) grid = list;
    });
    return grid;
}

void Stage::waitForIcons() {
    const auto areIconsShown = [this] {
        for (const FScrollCtrl::Item* row : shownGrid()->items()) {
            const LibraryScrollLine* line = LibraryScrollLine::of(*row);
            // Rows out of view are skipped before their icon nodes are dereferenced.
            if (!line || !row->isVisible()) continue;
            for (const LibraryIconData* entry : line->icons) {
                if (partOf(*entry->iconNode, "loading").isVisible()) return false;
            }
        }
        return true;
    };
    require(_app.stepUntil(areIconsShown), "the icons in view to load");
}

double Stage::timeFrame() {
    // Earlier GL work is finished before the clock starts. The second glFinish, inside the timed
    // part, counts the drawing that the step has queued.
    glFinish();
    return secondsOf([this] {
        _app.step();
        glFinish();
    });
}
