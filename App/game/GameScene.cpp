// The painting screen's frame: its buttons, the tip, the banner and the layout.

#include "App/game/GameScene.h"

#include "App/game/ColorItem.h"
#include "App/services/AppSettings.h"
#include "App/services/AppUtils.h"
#include "App/services/DownloadManager.h"
#include "App/services/SessionTimeCounter.h"
#include "App/services/SettingKeys.h"
#include "App/widgets/PictureReplay.h"
#include "App/widgets/Popups.h"
#include "App/widgets/ScreenFonts.h"
#include "App/widgets/TapEvent.h"
#include "mod/FEPlayer/FJson.h"
#include "mod/engine/Actions.h"
#include "mod/ftarvo/FPlatform.h"
#include "mod/ftarvo/layout/FLayout4.h"
#include "mod/ftarvo/layout/FLayoutRoot.h"

namespace {

constexpr float kTipPopDuration = 0.2f;
constexpr float kTipPopRate = 5;

}  // namespace

GameScene::GameScene() = default;

GameScene::~GameScene() {
    // The banner is switched through the platform and not through a node of this screen, so it has
    // to be hidden explicitly.
    FPlatform::AdsBannerShow(false);
}

void GameScene::componentPostInitialize() {
    FWindow::componentPostInitialize();
    _font = createScreenFont(createScreenAtlas(), false, {"UI"});
    _root = createPrefabOrEmpty("GameScene");
    node->addChild(_root);
    _zoomCtrl = &partOf<FZoomCtrl>(*_root, "zoomNode");
    _colorList = &partOf<FScrollCtrl>(*_root, "scrollColors");

    setOnClick(*_root, "btnBack", [this] { _onBack(); });
    setOnClick(*_root, "btnDescription", [this] { _showDescription(); });
    setOnClick(*_root, "btnHelp", [this] { _onHelpTapped(); });
    setOnClick(*_root, "btnUnZoom", [this] { _unzoom(); });
    setOnClick(*_root, "btnCompletedContinue", [this] { _onBack(); });
    _wireShareOptions();

    _isSomeColored = AppSettings::get<bool>(SettingKeys::eventSomeColored);
    _isShowGrayscale = AppSettings::get<bool>(SettingKeys::isShowGrayscale);
    if (!_isSomeColored) _showTip("Start rubbing by finger");
}

void GameScene::componentUpdate(float dt) {
    FWindow::componentUpdate(dt);
    AppUtils::shared->memoryDownloads->updated();
    SessionTimeCounter::shared.append(dt);
    _updateMagnification();
}

void GameScene::componentOnDestroy() {
    // The controller goes later than the screen, and would report the end of a gesture to it.
    if (_zoomCtrl) _zoomCtrl->handler = nullptr;
    FWindow::componentOnDestroy();
}

// Logs only while noPictureCompleted is set; _logCompletion() clears it when the first picture is
// finished.
void GameScene::_logFirstStep(const char* state) {
    if (AppUtils::shared->noPictureCompleted) AppEvent("first_step").sparam("state", state).log();
}

// The handlers read _pid, _spid and the textures at the tap, not here, so they can be wired before
// those members are filled in.
void GameScene::_wireShareOptions() {
    engine::Node& options = partOf(*_root, "ShareOptions");
    setOnClick(options, "btnCompletedShare", [this, &choices = partOf(options, "nodeSharePopup")] {
        logTap("game.completed.share", _spid);
        choices.setVisible(!choices.isVisible());
    });
    setOnClick(options, "btnCompletedSharePicture", [this] {
        logTap("game.completed.share", _spid);
        AppUtils::buildSharePicture(_pid, _pictureTexture, "game_completed", pWindowsManager);
    });
    setOnClick(options, "btnCompletedShareVideo", [this] {
        logTap("game.completed.sharevideo", _spid);
        AppUtils::buildShareVideo(pWindowsManager, _pid, _pictureTexture, _orderTexture, "game_completed");
    });
    setOnClick(options, "btnCompletedAnimate", [this] {
        // _replay stays null until _startReplay() runs at the end of the one-second finale, so a
        // tap during the fade does nothing.
        if (_replay) _replay->toggle();
    });
}

void GameScene::_showDescription() {
    AppEvent("tap_description_picture").iparam("spid", _spid).sparam("source", "game").log();
    showMessagePopup(*pWindowsManager, FJson::get<std::string>(_description, "description"));
}

// Replaces the tip. The old one goes first, because _tip holds a single node and the earlier one
// could no longer be removed through it.
void GameScene::_showTip(const std::string& text) {
    _hideTip();
    _tip = createPrefabOrEmpty("GameTip");
    partOf(*_root, "tips-anchor").addChild(_tip);
    setLabelText(*_tip, "label-message", text);
    _tip->fRequireComponent<FLayoutRoot>()->updateLayout(false);

    engine::Node& bubble = partOf(*_tip, "scale-anchor");
    bubble.setScale(0);
    bubble.runAction(engine::actions::easeOut(engine::actions::scaleTo(kTipPopDuration, 1), kTipPopRate));
}

void GameScene::_hideTip() {
    // _tip is emptied before the node goes, since the tree owns the node and the pointer could
    // dangle afterwards. Without a tip the call does nothing.
    if (_tip) std::exchange(_tip, nullptr)->removeFromParent();
}

// The banner shows only when this is not a first game and its position is "top". A height of 50
// with 4 above and 6 below makes the room 60; when hidden, the room keeps its earlier size.
void GameScene::_placeBanner() {
    const AppUtils& hub = *AppUtils::shared;
    const bool isShown = !_isFirstGame && hub.bannerPosition == "top";
    FLayout4& room = partOf<FLayout4>(*_root, "banner-placement-top");
    room.node->setVisible(isShown);
    if (isShown) room.AnchorY.size = static_cast<float>(hub.bannerHeight) + hub.bannerAddTop + hub.bannerAddBottom;
    FPlatform::AdsBannerShow(isShown);
}

// Gives up the player's zoom and fits the picture to the new layout. A running camera movement is
// stopped first, or it could overwrite the pose.
void GameScene::_onLayout() {
    _camera.stop();
    _camera.setPose(_camera.fitted());
    // A list that has grown wider may now be scrolled past its end.
    _colorList->optimizeScroll();
    // Comes after the list has been corrected, as it scrolls the active swatch into view. With
    // kNoColor no swatch matches, and this scrolls nothing.
    _updateActiveColor();
    FPlatform::AdsBannerUpdatePosition();
}
