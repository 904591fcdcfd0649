/*
 * Plays the game by finding widgets by name in the open windows and tapping them. play() makes one
 * _visit() for each goal; a visit opens the picture from the library unless a game is already
 * running, lets _paint() rub the strokes, and leaves by the back button. What may be counted on
 * goes into _promises. The refusals counter is only read here: a step during which it stays the
 * same counts as saved.
 */
#include "tests/durability/Life.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "App/ConsentScene.h"
#include "App/library/LibraryPreGamePopup.h"
#include "App/library/LibraryScrollLine.h"
#include "App/widgets/Prefabs.h"
#include "mod/engine/Director.h"
#include "mod/ftarvo/FScene.h"
#include "tests/durability/BandPicture.h"
#include "tests/support/GamePlayer.h"

namespace {

/// Longer than any window takes to open or close.
constexpr float kLongFrame = 0.5f;

// Empty when the running scene is not an FScene. Callers take the first window as the library and
// the last as the popup on top.
std::vector<FWindow*> windows() {
    const auto* scene = dynamic_cast<FScene*>(engine::Director::shared().runningScene());
    if (!scene) return {};
    return {scene->windowsManager.windows().begin(), scene->windowsManager.windows().end()};
}

/// The picture's cell in a grid that is shown below `node`, or null.
engine::Node* findCell(engine::Node& node, int64_t spid) {
    // A hidden node rules out everything below it, so a grid on a page that is not shown is never
    // searched.
    if (!node.isVisible()) return nullptr;
    if (const auto* grid = node.fGetComponent<FScrollCtrl>()) {
        for (const FScrollCtrl::Item* row : grid->items()) {
            const LibraryScrollLine* line = LibraryScrollLine::of(*row);
            if (!line) continue;
            const auto entry = std::ranges::find(line->icons, spid, &LibraryIconData::spid);
            if (entry != line->icons.end()) return (*entry)->iconNode;
        }
    }
    for (engine::Node* child : node.children()) {
        if (engine::Node* cell = findCell(*child, spid)) return cell;
    }
    return nullptr;
}

}  // namespace

bool Life::play() {
    _settle();
    const bool isBegun = _visit(Phone::kTutorial, 2);
    const bool isDownloaded = _visit(Phone::kDownload, 1);
    // The visit stands first in the condition, so it is made even when an earlier one has failed.
    return _visit(Phone::kTutorial, BandPicture::kBands) && isBegun && isDownloaded;
}

bool Life::_visit(int64_t spid, int strokes) {
    Promise& promise = _promises[spid];
    const std::optional<InstalledPicture> picture = InstalledPicture::find(spid);
    // A completed picture is not opened again to count its strokes; its progress in the database
    // is enough.
    if (picture && picture->progress >= 1) promise.saved = BandPicture::kBands;
    if (promise.saved >= strokes) return true;
    if (!GamePlayer::runningGame()) _openFromLibrary(spid);
    if (!GamePlayer::runningGame()) return false;

    GamePlayer player(_app);
    if (player.game().spid() == spid) _paint(player, promise, strokes);

    const int refusalsBefore = refusals;
    player.tapButton("btnBack");
    _settle();
    // Leaving without a refusal also makes good a stroke that was refused before: with saved 1 and
    // begun 2, saved becomes 2.
    if (refusals == refusalsBefore) promise.saved = promise.begun;
    return promise.saved >= strokes;
}

void Life::_paint(GamePlayer& player, Promise& promise, int strokes) {
    const int found = BandPicture::strokesIn(player.game().canvas().progress());
    // The canvas must show a number of strokes that the promise allows. With saved 1 and begun 2,
    // it may show 1 or 2, and the number found then becomes the new value of both.
    ASSERT_GE(found, promise.saved);
    ASSERT_LE(found, promise.begun);
    promise = {.isInstalled = true, .saved = found, .begun = found};

    while (promise.begun < strokes) {
        const int refusalsBefore = refusals;
        // Raised before the rub, so that anyone who reads the promises while the disk is being
        // changed already sees this stroke as possible.
        ++promise.begun;
        player.rubActiveColor();
        ASSERT_EQ(BandPicture::strokesIn(player.game().canvas().progress()), promise.begun);
        if (refusals != refusalsBefore) continue;
        promise.saved = promise.begun;
        // The member is emptied before the call, so the callback may set a new one for a later
        // stroke.
        if (afterNextSavedStroke) std::exchange(afterNextSavedStroke, {})();
    }
}

void Life::_openFromLibrary(int64_t spid) {
    FWindow& library = *windows().front();
    _waitUntil([&] { return findCell(*library.node, spid); });
    _app.tap(partOf(*findCell(*library.node, spid), "button"));

    const auto preGamePopup = [] { return dynamic_cast<LibraryPreGamePopup*>(windows().back()); };
    // The popup is looked up anew each time, since it may close or be covered while its picture
    // loads. The wait therefore also ends when another window is on top, and the check below then
    // returns to the library.
    _waitUntil([&] { return !preGamePopup() || partOf(*preGamePopup()->node, "label-Play").isVisible(); });
    _settle();
    if (!preGamePopup()) return _closePopups();

    _promises[spid].isInstalled = true;
    FWindow& popup = *preGamePopup();
    _tap(popup, partOf(*popup.node, "layout-Continue").isVisible() ? "btnContinue" : "btnPlay");
}

void Life::_closePopups() {
    // The count is taken once, so the loop ends even if a popup fails to close. With three windows
    // open it taps twice and leaves the library.
    for (size_t popups = windows().size() - 1; popups > 0; --popups) _tap(*windows().back(), "btnClose");
}

void Life::_tap(FWindow& window, const std::string& button) {
    _app.tap(partOf(*window.node, button));
    _settle();
}

/// No game time passes meanwhile, so that every life makes the same changes however slow its downloads are.
void Life::_waitUntil(const std::function<bool()>& condition) {
    // Real time, as game time stands still here. Running out throws, which ends the whole play and
    // not just this step.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the game is stuck");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        _app.step(1, 0);
    }
}

void Life::_settle() {
    const auto isSettled = [] {
        // The test for emptiness comes first because front() needs a window. The consent screen
        // counts as unsettled, so a freshly started game is stepped until it has moved on.
        return !windows().empty() && !dynamic_cast<ConsentScene*>(windows().front()) &&
               std::ranges::none_of(windows(), &FWindow::isInStateAnimation);
    };
    // With frames of 0.5 seconds, it gives up after 25 seconds of game time.
    constexpr int kMaxFrames = 50;
    for (int frame = 0; !isSettled(); ++frame) {
        if (frame == kMaxFrames) throw std::runtime_error("the screen does not come to rest");
        _app.step(1, kLongFrame);
    }
}
