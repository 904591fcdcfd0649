#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "App/game/ColorItem.h"
#include "App/game/GameScene.h"
#include "tests/support/Harness.h"

/// Plays the painting screen as a person would, through real touches alone.
///
///     Harness app;
///     GamePlayer player(app);  // a first start opens the tutorial picture
///     player.finishPicture();
///     player.leave();
///
/// It expects a new player's settings, in which a moving finger paints, and the whole picture in view. Do not use it
/// once the screen has been left.
class GamePlayer {
public:
    using Pixel = GameCanvas::Pixel;

    /// Steps until a painting screen takes touches. Throws, which fails the test, when none comes.
    explicit GamePlayer(Harness& app);

    /// The painting screen of the running scene, or null.
    static GameScene* runningGame();

    /// Changes from whichever screen is running to an installed picture, and waits for it.
    static GamePlayer open(Harness& app, int64_t pid, int64_t spid, bool restart = false);

    GameScene& game() const { return *_game; }
    GameScene::ColorItem& item(int color) const { return *_game->colorItems()[color]; }
    /// A named node of the screen, or of its share options.
    engine::Node& part(const std::string& name) const;

    /// Where the middle of a map pixel lies on the screen.
    engine::Vec2 pointOf(Pixel pixel) const;
    /// How many map pixels are painted.
    int64_t paintedPixels() const;

    void tapButton(const std::string& name) { _app.tap(part(name)); }
    /// Scrolls the colour's swatch into view and taps it.
    void chooseColor(int color);

    /// One stroke through these pixels, followed by one frame.
    void rub(const std::vector<Pixel>& path);
    /// One stroke to and fro over the whole picture, which completes the active colour.
    void rubActiveColor();
    /// Completes every colour. The finale then takes a second: see waitForReplay().
    void finishPicture();
    /// Steps until the replay has begun and the share options are in place.
    void waitForReplay();

    /// Taps the back button, and steps until the next screen takes touches.
    void leave();

private:
    Harness& _app;
    GameScene* _game = nullptr;
};

/// Steps until the running scene has one window, which takes touches, and answers it; null when that never comes.
FWindow* waitForScreen(Harness& app);
