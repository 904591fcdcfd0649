// From touches to brush segments, and the saving of each stroke.

#include <algorithm>

#include "App/game/ColorItem.h"
#include "App/game/GameLiner.h"
#include "App/game/GameScene.h"
#include "App/services/AppEvent.h"
#include "App/services/AppSettings.h"
#include "App/services/AppUtils.h"
#include "App/services/GameActiveSave.h"
#include "App/services/GameActiveSaveAnimation.h"
#include "App/services/SettingKeys.h"
#include "App/services/SysHelper.h"
#include "mod/engine/Touch.h"
#include "mod/ftarvo/FPlatform.h"
#include "mod/ftarvo/FTouchProcessorLayer.h"

namespace {

// Radii in map pixels. A tap has only one spot to work with and gets the larger brush, up to 25
// pixels across; a rub paints up to 17.
constexpr int kTapRadius = 12;
constexpr int kRubRadius = 8;

/// So many painted pixels show that the player has understood the game.
constexpr uint64_t kFirstColoredPixels = 900;

/// However far off the picture a finger is, its pixel fits an int and the walk to it is short.
constexpr float kFarthestPixel = 1 << 16;

}  // namespace

void GameScene::zoomNodeOnMoveBegan(FZoomCtrl*) {
    _logGesture("zoomNodeOnMoveBegan");
    _camera.stop();
}

void GameScene::zoomNodeOnMoveEnd(FZoomCtrl*) {
    _logGesture("zoomNodeOnMoveEnd");
}

void GameScene::zoomNodeOnClick(FZoomCtrl*, engine::Touch& touch) {
    _logGesture("zoomNodeOnClick");
    if (!_isPlaying()) return;

    const GameCanvas::Pixel pixel = _toMapPixel(_camera.content().toNodeSpace(touch.location()));
    // A tap beside the picture paints nothing and saves nothing, but still shows the highlight
    // below.
    if (_canvas.contains(pixel)) {
        _beginStroke();
        _step(pixel, pixel, true);
        _endStroke();
    }
    // Comes after the stroke has ended, because that may have moved on to another colour, and the
    // highlight must show the new one.
    _prepareSelected();
    _hideSelected();
}

void GameScene::zoomNodeOnHoldBegan(FZoomCtrl*, const engine::Vec2& point) {
    _logGesture("zoomNodeOnHoldBegan");
    _camera.stop();
    _beginStroke();
    // The first move draws its segment from here.
    _lastHoldPoint = point;
    _updateActiveColor();
    _prepareSelected();
}

void GameScene::zoomNodeOnHoldMoved(FZoomCtrl*, const engine::Vec2& point) {
    // Only the move that completes the colour ends the hold; one that began on a finished colour
    // goes on.
    const bool wasComplete = _isActiveColorComplete();
    _stepHoldPoint(point);
    // The controller answers with the end of the hold, which saves the stroke and moves on to the next colour.
    if (!wasComplete && _isActiveColorComplete()) _cancelGesture();
}

void GameScene::zoomNodeOnHoldEnd(FZoomCtrl*) {
    _logGesture("zoomNodeOnHoldEnd");
    _hideSelected();
    _endStroke();
}

void GameScene::_logGesture(const char* state) const {
    if (!AppUtils::shared->noPictureCompleted) return;
    const auto count = static_cast<int64_t>(_getCompletedStateCount());
    AppEvent("first_step").sparam("state", state).iparam("count", count).log();
}

GameCanvas::Pixel GameScene::_toMapPixel(engine::Vec2 point) const {
    const engine::Vec2 map(_canvas.width(), _canvas.height());
    const engine::Vec2 scaled =
        point * map / engine::Vec2(_pictureTexture->pixelWidth(), _pictureTexture->pixelHeight());
    // The clamp comes before the cast, since converting a float that does not fit an int is
    // undefined.
    const auto whole = [](float value) { return static_cast<int>(std::clamp(value, -kFarthestPixel, kFarthestPixel)); };
    return {whole(scaled.x), whole(map.y - scaled.y)};
}

void GameScene::_beginStroke() {
    // The previous stroke's paint may still be settling; its level is handed to the canvas and
    // reset before new paint arrives.
    _dumpFillAnimation();
    GameActiveSaveAnimation::shared.blockStart();
    _isStrokeUnsaved = true;
}

void GameScene::_stepHoldPoint(engine::Vec2 point) {
    if (!_isPlaying()) return;
    const GameCanvas::Pixel from = _toMapPixel(_lastHoldPoint);
    const GameCanvas::Pixel to = _toMapPixel(point);
    // The last point stays as it was, so slow movements add up until they reach another pixel.
    if (from == to) return;
    _lastHoldPoint = point;
    _step(from, to, false);
}

void GameScene::_step(const vec2_t<int>& from, const vec2_t<int>& to, bool bold) {
    const int radius = bold ? kTapRadius : kRubRadius;
    // The window is the segment's box widened by the radius and cut to the map, with an exclusive
    // end. From (100, 50) to (110, 50) at radius 8 it runs from (92, 42) to (119, 59), which is 27
    // by 17.
    const GameCanvas::Pixel origin{std::max(std::min(from.x, to.x) - radius, 0),
                                   std::max(std::min(from.y, to.y) - radius, 0)};
    const GameCanvas::Pixel end{std::min(std::max(from.x, to.x) + radius + 1, _canvas.width()),
                                std::min(std::max(from.y, to.y) + radius + 1, _canvas.height())};
    // Empty when the whole brush lies off the picture.
    if (origin.x >= end.x || origin.y >= end.y) return;

    _canvas.openWindow({origin.x, origin.y, end.x - origin.x, end.y - origin.y});
    GameLiner liner(*this);
    liner.origin = origin;
    liner.initializeRadius(radius);
    // The liner draws in the window's coordinates, hence the subtraction.
    liner.drawLine(from - origin, to - origin);
    _canvas.uploadWindow();

    for (ColorItem* item : _colorItems) _updateColorProgress(*item);
    _checkCompleted();
}

void GameScene::_endStroke() {
    // A hold may be ended twice, and after completing or leaving the savers no longer belong to this picture.
    if (std::exchange(_isStrokeUnsaved, false) && _isPlaying()) {
        GameActiveSave::shared.save(_canvas.progress());
        GameActiveSaveAnimation::shared.blockCommit();
    }
    _onAfterSomeStep();
    _restartFillAnimation();
    _activateNextColor();
}

void GameScene::_cancelGesture() {
    // Only touches held by this scene's zoom controller are cancelled; those of other layers go
    // on.
    FTouchProcessorLayer::cancelEverywhere([this](const FTouchProcessorLayer::ActivePerformer& active) {
        return active.performer->handler == _zoomCtrl.get();
    });
}

void GameScene::_onAfterSomeStep() {
    // The count sums progress values, not pixels, so the threshold is scaled by kPainted. The flag
    // keeps the events below to one time for this scene.
    if (_isSomeColored || _getCompletedStateCount() < kFirstColoredPixels * GameCanvas::kPainted) return;
    _isSomeColored = true;
    AppSettings::set(SettingKeys::eventSomeColored, true);
    AppEvent("first_colored").log();
    SysHelper::FBEvent("first_colored");
    FPlatform::FBEventTutorialCompleted();
    _hideTip();
}
