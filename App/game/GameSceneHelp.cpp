// The two buttons that move the camera: the hint, with the video that unlocks it, and the way back out.

#include "App/game/GameScene.h"
#include "App/services/ABTest.h"
#include "App/services/AppUtils.h"
#include "App/widgets/Popups.h"
#include "App/widgets/TapEvent.h"
#include "mod/ftarvo/FPlatform.h"
#include "mod/ftarvo/FWindowsManager.h"
#include "mod/sql/Query.h"

namespace {

// How close the camera comes to the pixel that the hint has picked.
constexpr float kHintScale = 2;

constexpr char kHelpSource[] = "void GameScene::_help()";
constexpr int kActiveColorOverlooked = 766;

bool isUnlocked(int64_t spid) {
    SQL::Query query;
    query.Select().addkeyword("1").From("pictures_unlocked").Where().Eq(SQL::Field("spid"), spid);
    return query.fetchFirst(AppUtils::shared->database);
}

}  // namespace

void GameScene::unlockHelp(int64_t pid, int64_t spid) {
    SQL::Query query;
    query.Insert("pictures_unlocked").Bind("spid", spid).Bind("pid", pid).Values().execute(AppUtils::shared->database);
}

void GameScene::_initializeHelpLock() {
    // Help is free when the test says "off" or when the spid has a row already; the database is
    // asked only if the test is not "off". Rewarded videos are enabled only for a scene that
    // starts locked.
    _isHelpLocked = ABTest::get(ABTest::kRewardedHelp).get() != "off" && !isUnlocked(_spid);
    if (_isHelpLocked) FPlatform::AdsRewardedEnable(true);
}

void GameScene::_onHelpTapped() {
    if (!_isPlaying()) return;
    if (_isHelpLocked) return _showHelpPopup();
    AppEvent("game_tap_help").log();
    _help();
}

void GameScene::_showHelpPopup() {
    logTap("game.help.locked");
    FWindow& popup = createPopup("GameHelpPopup");
    closeOnClick(popup, "btnClose", [] { logTap("game.help.locked.close"); });
    setOnClick(*popup.node, "btnPlayVideo", [this, &popup] { _unlockHelpByVideo(popup); });
    pWindowsManager->open(&popup, true);
}

void GameScene::_unlockHelpByVideo(FWindow& popup) {
    logTap("game.help.locked.playvideo");
    if (!FPlatform::AdsRewardedShow("")) {
        return AppUtils::showErrorPopup(pWindowsManager, "game.helppopup.playvideo.failed", "",
                                        "Failed to play video.\nPlease, check your internet connection or try later.");
    }
    // The flag frees the button for this scene; the row does so for later loads, through
    // isUnlocked.
    _isHelpLocked = false;
    unlockHelp(_pid, _spid);
    popup.close(true);
}

void GameScene::_help() {
    _logFirstStep("help");
    if (!_isPlaying()) return;

    const engine::Vec2 mapSize(_canvas.width(), _canvas.height());
    // The camera's spot is a fraction of the board: (0.5, 0.25) on a map of 400 by 200 gives (200,
    // 50). The division by mapSize below goes back the same way.
    const engine::Vec2 centre = _camera.centredSpot() * mapSize;
    std::optional<GameCanvas::Pixel> found = _canvas.nearestUnpainted(centre, _activeColor);
    if (!found) {
        // With nullopt a pixel of another colour will do, and the game then switches to that
        // colour.
        found = _canvas.nearestUnpainted(centre, std::nullopt);
        if (!found) return AppEvent("err_help_does_not_work").log();

        const int color = _canvas.colorAt(*found);
        // The first search found nothing of this colour, so meeting it here means that the two
        // searches disagree. That is reported, and the help goes on.
        if (color == _activeColor) AppUtils::internalError(kHelpSource, kActiveColorOverlooked);
        _activeColor = color;
        _updateActiveColor();
        _restartSelectedAnimation();
    }

    // The highlight is handed to the glide, not started here. In the old mode it jumps to full
    // strength and fades; in the new one the callback only selects the colour, since the pulse is
    // run separately.
    _camera.glideTo(_camera.closeUp(engine::Vec2(found->x, found->y) / mapSize, kHintScale), [this] {
        _prepareSelected();
        _hideSelected();
    });
    ++_helpedCount;
}

void GameScene::_unzoom() {
    _camera.glideTo(_camera.fitted());
    ++_zoomedCount;
}
