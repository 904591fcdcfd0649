/*
 * Drives the running app as one finger would and reads results back from its nodes, its pixels and
 * its database. Each action looks its target up afresh, taps it through the harness and then steps
 * frames until the windows rest, so the next action meets a stable screen. Grid queries read the
 * bottom window, whereas parts, texts and presses concern the top one. Waiting goes through one
 * function that throws on timeout, and failed lookups throw too. Cards can be asked for only after
 * the library has opened its first window.
 */
#include "tests/App/journeys/Journey.h"

#include <algorithm>
#include <stdexcept>

#include "App/game/GameScene.h"
#include "App/library/LibraryPreGamePopup.h"
#include "App/library/LibraryScene.h"
#include "App/library/LibraryScrollLine.h"
#include "App/services/AppSettings.h"
#include "App/services/AppUtils.h"
#include "mod/ftarvo/FScene.h"

#include "mod/ftarvo/font/FLabel.h"
#include "mod/ftarvocore/FTarvo.h"
#include "tests/support/GamePlayer.h"
#include "tests/support/Sql.h"

namespace {

/// Small, because every frame is drawn without a graphics card.
constexpr engine::Size kScreen{320, 568};
/// Waiting needs no smooth frames.
constexpr float kLongFrame = 0.05f;

// Null while the current scene is no FScene. Callers that may run during a change of scene test
// for that; the grid helpers rely on a window being open.
FWindowsManager* runningWindows() {
    auto* scene = dynamic_cast<FScene*>(&Harness::current()->scene());
    return scene ? &scene->windowsManager : nullptr;
}

template <class Component>
std::vector<Component*> shownUnder(engine::Node& root) {
    // An invisible node returns false, which keeps the walk out of its children: a label that is
    // itself visible but lies in a hidden panel is not reported.
    std::vector<Component*> found;
    root.enumerateChildren([&](engine::Node* node) {
        if (!node->isVisible()) return false;
        if (auto* component = node->fGetComponent<Component>()) found.push_back(component);
        return true;
    });
    return found;
}

// Borrowed pointers into the live grid. The methods below find the card again instead of keeping
// one across frames.
struct Card {
    FScrollCtrl* grid;
    FScrollCtrl::Item* row;
    LibraryIconData* entry;
};

// Reads window 0, not the top one, so the grid can still be asked while a popup lies over it. Rows
// that are no picture lines are skipped.
std::vector<Card> listedCards() {
    std::vector<Card> cards;
    for (FScrollCtrl* grid : shownUnder<FScrollCtrl>(*runningWindows()->windows()[0]->node)) {
        for (FScrollCtrl::Item* row : grid->items()) {
            const LibraryScrollLine* line = LibraryScrollLine::of(*row);
            if (!line) continue;
            for (LibraryIconData* entry : line->icons) cards.push_back({grid, row, entry});
        }
    }
    return cards;
}

Card findCard(int64_t spid) {
    for (const Card& card : listedCards()) {
        if (card.entry->spid == spid) return card;
    }
    throw std::runtime_error("the grid does not list the picture " + std::to_string(spid));
}

// Grey (100, 100, 120) has a spread of 20 and does not count; (88, 86, 214) has 128 and does.
// White has 0.
bool isColoured(engine::Color3B pixel) {
    // The library's greys are a little blue.
    constexpr int kGreySpread = 28;
    const auto [darkest, lightest] = std::minmax({pixel.r, pixel.g, pixel.b});
    return lightest - darkest > kGreySpread;
}

}  // namespace

// `server` is declared before `app` in the class, so its address exists when the app starts.
Journey::Journey() : app({.size = kScreen, .consented = false, .server = server.address()}) {
    settle();
    AppSettings::set("tutorialPictureShouldCreate", false);
}

void Journey::openLibrary() {
    app.setConsented(true);
    waitUntil([&] { return isOnTop<LibraryScene>(); }, "the library");
    // The window count comes first because listing the pictures reads window 0, which must exist.
    waitUntil([&] { return windowCount() > 0 && !listedPictures().empty(); }, "the catalogue");
    settle();
}

void Journey::settle() {
    // A missing scene or an empty window list counts as unrest, so a change of scene cannot pass
    // for its end.
    const auto isAtRest = [] {
        const FWindowsManager* windows = runningWindows();
        return windows && !windows->windows().isEmpty() &&
               std::ranges::none_of(windows->windows(), &FWindow::isInStateAnimation);
    };
    // Without this frame the windows could still look at rest because the last tap has not yet
    // taken effect.
    app.step();
    waitUntil(isAtRest, "the windows to come to rest");
}

void Journey::waitUntil(const std::function<bool()>& condition, const std::string& what, double timeout) {
    // Tests before stepping, so a condition that already holds costs no frame here, and again
    // after a long frame of 0.05 s.
    const auto hurried = [&] {
        if (condition()) return true;
        app.step(1, kLongFrame);
        return condition();
    };
    if (!app.stepUntil(hurried, timeout)) throw std::runtime_error("waited in vain for " + what);
}

long long Journey::windowCount() const {
    return runningWindows() ? runningWindows()->windows().count : 0;
}

FWindow& Journey::top() const {
    if (windowCount() == 0) throw std::runtime_error("no window is open");
    return *runningWindows()->windows()[windowCount() - 1];
}

engine::Node& Journey::part(const std::string& name) const {
    engine::Node* found = nullptr;
    top().node->enumerateChildren([&](engine::Node* node) {
        // The first match is kept even if the walk goes on to siblings. Hidden nodes match as
        // well, so a test can ask whether a part is visible.
        if (!found && node->nodeName == name) found = node;
        return !found;
    });
    if (!found) throw std::runtime_error("the top window has no " + name);
    return *found;
}

std::vector<std::string> Journey::shownTexts() const {
    std::vector<std::string> texts;
    for (const FLabel* label : shownUnder<FLabel>(*top().node)) texts.push_back(label->getText());
    return texts;
}

void Journey::press(const std::string& name) {
    // The whole chain of parents counts, since part() also finds nodes inside hidden ones.
    if (!FTarvo::isVisibleInHierarchy(&part(name))) throw std::runtime_error(name + " is hidden");
    app.tap(part(name));
    settle();
}

void Journey::pressText(const std::string& text) {
    const std::vector<FLabel*> labels = shownUnder<FLabel>(*top().node);
    // The whole text must match, and the first of several equal labels is taken.
    const auto label = std::ranges::find(labels, text, &FLabel::getText);
    if (label == labels.end()) throw std::runtime_error("nothing says " + text);
    app.tap(*(*label)->node);
    settle();
}

std::vector<int64_t> Journey::listedPictures() const {
    std::vector<int64_t> spids;
    for (const Card& card : listedCards()) spids.push_back(card.entry->spid);
    return spids;
}

const LibraryIconData& Journey::card(int64_t spid) const {
    return *findCard(spid).entry;
}

bool Journey::isCardInView(int64_t spid) const {
    const auto [grid, row, entry] = findCard(spid);
    // With a scroll position of 300 and a view of 400, a row of length 100 at 350 lies 50 below
    // the top edge and is in view; at 650 it would end at 450 and is not. A moving grid never
    // counts.
    const double above = row->position() - grid->scrollPosition();
    return !grid->isAnimating() && above >= 0 && above + row->length() <= grid->viewLength();
}

void Journey::scrollToCard(int64_t spid) {
    const auto [grid, row, entry] = findCard(spid);
    grid->scrollForVisible(row, 0, false, false);
    app.step();
}

void Journey::scrollToStart() {
    // An empty grid throws here, by at().
    listedCards().at(0).grid->scrollToStart();
    app.step();
}

double Journey::colouredShareOfCard(int64_t spid) {
    waitUntil([&] { return card(spid).iconNode && !partOf(*card(spid).iconNode, "loading").isVisible(); }, "an icon");
    // Draws the loaded icon, since the measurement reads the screen and not the node.
    app.step();
    return colouredShareOf(partOf(*card(spid).iconNode, "icon-masked"));
}

void Journey::tapCard(int64_t spid) {
    scrollToCard(spid);
    app.tap(*card(spid).iconNode);
    settle();
}

void Journey::openPicture(int64_t spid) {
    tapCard(spid);
    waitUntil([&] { return isOnTop<LibraryPreGamePopup>() && !part("loading").isVisible(); }, "the picture");
    app.step();
}

GameScene& Journey::game() const {
    // A cast to a reference throws if another window is on top.
    return dynamic_cast<GameScene&>(top());
}

void Journey::play(int64_t spid, const std::string& button) {
    openPicture(spid);
    press(button);
    waitUntil([&] { return isOnTop<GameScene>(); }, "the painting screen");
    settle();
}

void Journey::paintOneColour() {
    GamePlayer(app).rubActiveColor();
}

void Journey::paintEverything() {
    GamePlayer player(app);
    player.finishPicture();
    player.waitForReplay();
}

int64_t Journey::paintedPixels() {
    return GamePlayer(app).paintedPixels();
}

void Journey::backToLibrary() {
    press("btnBack");
    waitUntil([&] { return windowCount() > 0 && !listedPictures().empty(); }, "the library");
    settle();
}

double Journey::colouredShareOf(const engine::Node& node) const {
    // The corners of a card are left out, for they carry its badges.
    constexpr float kInset = 0.2f;
    // A node of 100 by 50 at scale 1 is measured from (20, 10) to (80, 40). If 900 of those 1,800
    // pixels are coloured, the share is 0.5.
    const engine::Vec2 size{node.contentSize().width, node.contentSize().height};
    const engine::Vec2 low = node.toWorldSpace(size * kInset);
    const engine::Vec2 span = node.toWorldSpace(size * (1 - kInset)) - low;
    const int coloured = app.screenshot().count({low.x, low.y, span.x, span.y}, testing::Truly(isColoured));
    return coloured / (span.x * span.y);
}

std::vector<int64_t> Journey::select(const std::string& rest) {
    std::vector<int64_t> numbers;
    for (const std::string& row : selectAll(AppUtils::shared->database, rest)) numbers.push_back(std::stoll(row));
    return numbers;
}
