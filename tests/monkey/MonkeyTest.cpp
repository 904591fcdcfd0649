// Random but seeded play over the whole app. For a long run, best under the address sanitizer:
//
//     MONKEY_FRAMES=20000 MONKEY_SEED=7 build/asan/bin/test-monkey

#include <gmock/gmock.h>

#include <array>
#include <optional>
#include <random>

#include "mod/engine/Director.h"
#include "mod/ftarvo/FButtonPerformer.h"
#include "mod/ftarvo/FScene.h"
#include "tests/support/GamePlayer.h"

using engine::Vec2;

namespace {

// A variable that is set but holds no number gives 0, not the fallback, as atoi does.
int settingOr(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : fallback;
}

// Plays by drawing from a single generator, so a seed repeats a run only as long as the draws keep
// their number and order. Between frames it remembers which of its fingers are down and where, and
// each of them goes on from there.
class Monkey {
public:
    Monkey(Harness& app, unsigned seed) : _app(app), _random(seed) {}

    /// Does whatever it likes, and then lets one frame pass.
    void playFrame() {
        for (int finger = 0; finger < kFingers; ++finger) _useFinger(finger);
        if (_oneIn(8)) _tapSomeButton();
        // The draw comes first in these conditions and is made whether or not a game is running.
        if (_oneIn(25) && GamePlayer::runningGame()) _scribble();
        if (_oneIn(200) && GamePlayer::runningGame()) _tryToFinishThePicture();
        if (_oneIn(150)) _resize();
        if (_oneIn(150)) _app.reportLowMemory();
        if (_oneIn(200)) _tripToBackground();
        if (_oneIn(1500)) _app.loseContext();
        // An open dialog is answered in the same frame. With no suggestions the typed tag is an
        // empty string.
        if (_app.isTagDialogOpen()) _app.typeTag(_oneIn(4) ? "no such tag" : _anyOf(_app.suggestedTags()));
        // One frame in four lasts a quarter of a second, as if the app had stalled.
        _app.step(1, _oneIn(4) ? 0.25f : Harness::kFrameTime);
    }

private:
    // Wandering fingers have the ids 0 to 2. Taps and scribbles use kFingers itself, 3, so they
    // never clash with a finger that is held down.
    static constexpr int kFingers = 3;

    // True once in n calls on average; n must not be 0, as it is a divisor.
    bool _oneIn(unsigned n) { return _random() % n == 0; }
    float _between(float low, float high) { return std::uniform_real_distribution(low, high)(_random); }
    // An empty list gives a default value instead of a modulo by zero.
    template <class T>
    T _anyOf(const std::vector<T>& choices) {
        return choices.empty() ? T() : choices[_random() % choices.size()];
    }
    static engine::Size _screen() { return engine::Director::shared().visibleSize(); }
    // Reaches 10 beyond each edge, so some touches begin outside the screen.
    Vec2 _anywhere() { return {_between(-10, _screen().width + 10), _between(-10, _screen().height + 10)}; }

    // An empty slot means the finger is up. Each call makes at most one change: down, up or
    // cancelled, or moved, so the app gets a well-ordered sequence for every id.
    void _useFinger(int finger) {
        std::optional<Vec2>& point = _fingers[finger];
        if (!point) {
            // The chances are 1 in 12, 42 and 72 for the three fingers, so one finger is common
            // and three at once are rare.
            if (_oneIn(12 + 30 * finger)) _app.touchDown(*(point = _anywhere()), finger);
        } else if (_oneIn(8)) {
            _oneIn(5) ? _app.touchCancel(*point, finger) : _app.touchUp(*point, finger);
            point.reset();
        } else if (!_oneIn(3)) {
            *point += Vec2(_between(-40, 40), _between(-60, 60));
            _app.touchMove(*point, finger);
        }
    }

    /// Blind taps alone would seldom get far.
    void _tapSomeButton() {
        auto* scene = dynamic_cast<FScene*>(engine::Director::shared().runningScene());
        // Other kinds of scene have no windows manager to ask, and a scene may have no window
        // open.
        if (!scene || scene->windowsManager.windows().isEmpty()) return;
        std::vector<Vec2> buttons;
        // Looks only in the last window of the list and gathers the centres of its visible
        // buttons.
        scene->windowsManager.windows().span().back()->node->enumerateChildren([&](engine::Node* node) {
            if (node->isVisible() && node->fGetComponent<FButtonPerformer>()) {
                buttons.push_back(Harness::centreOf(*node));
            }
            return node->isVisible();
        });
        // If no button was found this is a default Vec2, and the tap goes there.
        const Vec2 point = _anyOf(buttons);
        _app.touchDown(point, kFingers);
        // Holds the finger down for a little longer than the delay, so that one tap in ten counts
        // as a long one.
        if (_oneIn(10)) _app.step(1, FButtonPerformer::kLongTapDelay + 0.1f);
        _app.touchUp(point, kFingers);
    }

    /// Enough rubbing to complete a colour, when all of it is in view.
    void _scribble() {
        const auto [width, height] = _screen();
        _app.touchDown({width / 2, height / 2}, kFingers);
        // Zigzags from edge to edge in rows 4 apart; a screen 568 high takes 142 rows of two moves
        // each.
        for (float y = 0; y < height; y += 4) {
            _app.touchMove({0, y}, kFingers);
            _app.touchMove({width, y + 2}, kFingers);
        }
        _app.touchUp({width, height}, kFingers);
    }

    void _tryToFinishThePicture() {
        for (int finger = 0; finger < kFingers; ++finger) {
            // Lifts the wandering fingers first and empties their slots, so that none disturbs the
            // strokes and _useFinger does not later move a finger that is already up.
            if (const auto point = std::exchange(_fingers[finger], std::nullopt)) _app.touchUp(*point, finger);
        }
        _app.tap(*GamePlayer::runningGame()->root().prefabChildByName("btnUnZoom"));
        _app.step(1, 0.5f);
        // Asked for again, because the tap and the half second may have ended the game that was
        // running before.
        const GameScene* game = GamePlayer::runningGame();
        // The count is taken once, before the first stroke, so there is one scribble for each
        // colour item present at that moment.
        for (auto strokes = game ? game->colorItems().count : 0; strokes > 0; --strokes) _scribble();
    }

    void _resize() {
        _app.resize(_anyOf<engine::Size>({{320, 568}, {568, 320}, {360, 640}, {200, 200}, {600, 500}}));
        _app.setSafeInsets(_oneIn(2) ? engine::Insets{} : engine::Insets{10, 20, 10, 30});
    }

    void _tripToBackground() {
        _app.enterBackground();
        // One frame passes while the app is in the background.
        _app.step();
        _app.enterForeground();
    }

    Harness& _app;
    std::mt19937 _random;
    std::array<std::optional<Vec2>, kFingers> _fingers;
};

TEST(Monkey, BreaksNothingOnEitherScreen) {
    const int seed = settingOr("MONKEY_SEED", 1);
    // An even seed plays on a tablet and an odd one on a phone, so two neighbouring seeds cover
    // both.
    Harness app({.size = {320, 568}, .tablet = seed % 2 == 0});
    Monkey monkey(app, seed);
    for (int frame = settingOr("MONKEY_FRAMES", 1000); frame > 0; --frame) monkey.playFrame();

    const std::vector<std::string> taps = app.journal().eventValues("tap", "source");
    // Guards against a run that passes only because it got nowhere: at least one picture must have
    // been started and one tap made in the library.
    EXPECT_THAT(app.journal().events("started_picture"), testing::Not(testing::IsEmpty()));
    EXPECT_THAT(taps, testing::Contains(testing::StartsWith("library.")));
    std::printf("%zu taps, %zu pictures opened, %zu completed\n", taps.size(),
                app.journal().events("started_picture").size(), app.journal().events("game_picture_completed").size());
}

}  // namespace
