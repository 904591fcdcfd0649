/*
 * Plays the painting screen through the harness's touches, and finds that screen through the
 * director's running scene. The constructor waits for a settled painting screen and keeps a plain
 * pointer to it, which the other methods use. Strokes are given in map pixels, which pointOf()
 * turns into scene points. leave() clears the pointer, so the player is of no use afterwards.
 */
#include "tests/support/GamePlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "App/ConsentScene.h"
#include "mod/engine/Director.h"
#include "mod/ftarvo/FScene.h"

namespace {

/// Waiting is done in long frames, because drawing them is what costs time.
constexpr float kLongFrame = 0.1f;
/// Less than the width of the brush.
constexpr int kSweepSpacing = 14;

FScene* runningScene() {
    return dynamic_cast<FScene*>(engine::Director::shared().runningScene());
}

// Null while there are no windows or several, while the one window is animating, and while it is
// the consent screen.
FWindow* settledWindow() {
    const FScene* scene = runningScene();
    if (!scene || scene->windowsManager.windows().count != 1) return nullptr;
    FWindow* window = scene->windowsManager.windows()[0];
    return window->isInStateAnimation || dynamic_cast<ConsentScene*>(window) ? nullptr : window;
}

}  // namespace

FWindow* waitForScreen(Harness& app) {
    constexpr int kMaxFrames = 100;
    // Gives up after 100 frames of 0.1, which is 10 seconds of game time. A screen that has
    // already settled costs no frame.
    for (int frame = 0; frame < kMaxFrames && !settledWindow(); ++frame) app.step(1, kLongFrame);
    return settledWindow();
}

GamePlayer::GamePlayer(Harness& app) : _app(app) {
    if (!app.stepUntil([&] { return runningGame() && waitForScreen(app); })) {
        throw std::runtime_error("no painting screen has opened");
    }
    _game = runningGame();
}

GameScene* GamePlayer::runningGame() {
    const FScene* scene = runningScene();
    if (!scene || scene->windowsManager.windows().isEmpty()) return nullptr;
    return dynamic_cast<GameScene*>(scene->windowsManager.windows()[0]);
}

GamePlayer GamePlayer::open(Harness& app, int64_t pid, int64_t spid, bool restart) {
    const FWindow* screen = waitForScreen(app);
    if (!screen) throw std::runtime_error("there is no screen to start from");
    GameScene::launchGame(pid, spid, restart, "test", Url(), *screen->pWindowsManager);
    waitForScreen(app);
    return GamePlayer(app);
}

engine::Node& GamePlayer::part(const std::string& name) const {
    engine::Node* found = _game->root().prefabChildByName(name);
    if (!found) found = _game->root().prefabChildByName("ShareOptions")->prefabChildByName(name);
    if (!found) throw std::runtime_error("the painting screen has no " + name);
    return *found;
}

engine::Vec2 GamePlayer::pointOf(Pixel pixel) const {
    const engine::Node& content = _game->camera().content();
    const GameCanvas& canvas = _game->canvas();
    // The half aims at the middle of the pixel. Map rows count downwards and scene points upwards,
    // hence the flip: on a 100 x 50 map, pixel (0, 0) lies 0.5% across and 99% up.
    const engine::Vec2 spot = (engine::Vec2(pixel.x, pixel.y) + 0.5f) / engine::Vec2(canvas.width(), canvas.height());
    return content.toWorldSpace({spot.x * content.contentSize().width, (1 - spot.y) * content.contentSize().height});
}

int64_t GamePlayer::paintedPixels() const {
    return std::ranges::count(_game->canvas().progress().pixels, GameCanvas::kPainted);
}

void GamePlayer::chooseColor(int color) {
    part("scrollColors").fGetComponent<FScrollCtrl>()->scrollForVisible(item(color).scrollItem, 0, false, false);
    _app.tap(*item(color).node->prefabChildByName("btnColor"));
}

void GamePlayer::rub(const std::vector<Pixel>& path) {
    // The path must hold at least one pixel. The touches step no frames themselves, so the whole
    // stroke falls before the single step at the end.
    _app.touchDown(pointOf(path.front()));
    for (const Pixel pixel : path) _app.touchMove(pointOf(pixel));
    _app.touchUp(pointOf(path.back()));
    _app.step();
}

void GamePlayer::rubActiveColor() {
    const GameCanvas& canvas = _game->canvas();
    std::vector<Pixel> path;
    int from = 0;
    int to = canvas.width() - 1;
    // Runs past the height so that the bottom strip is covered too: for a height of 100 the last
    // row is 112.
    for (int y = 0; y < canvas.height() + kSweepSpacing; y += kSweepSpacing) {
        path.insert(path.end(), {{from, y}, {to, y}});
        // The next row starts on the side where this one ended, so the stroke turns along the
        // edge.
        std::swap(from, to);
    }
    rub(path);
}

void GamePlayer::finishPicture() {
    // Allows one stroke more than there are colours. A colour that never completes then fails the
    // check below and does not loop for ever.
    for (long long stroke = 0; stroke <= _game->colorItems().count && !_game->isCompleted(); ++stroke) rubActiveColor();
    EXPECT_TRUE(_game->isCompleted());
}

void GamePlayer::waitForReplay() {
    constexpr int kFinaleFrames = 11;
    _app.step(kFinaleFrames, kLongFrame);
}

void GamePlayer::leave() {
    tapButton("btnBack");
    _game = nullptr;
    EXPECT_TRUE(waitForScreen(_app));
    EXPECT_FALSE(runningGame());
}
