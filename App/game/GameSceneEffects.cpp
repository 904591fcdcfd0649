// What the picture's shader animates: the highlight of the active colour, and fresh paint settling.
//
// The highlight has two modes. In the new one it pulses for ever; in the old one it is strong while the player touches
// the picture, and fades to its resting strength afterwards.

#include <cmath>

#include "App/game/GameScene.h"
#include "App/services/AppUtils.h"
#include "mod/engine/Actions.h"
#include "mod/engine/Director.h"
#include "mod/engine/Sprite.h"
#include "mod/ftarvocore/FScheduleCallback.h"
#include "mod/ftarvocore/FTarvo.h"

namespace {

constexpr char kAlphaSelected[] = "AlphaSelected";
constexpr char kFillAnimationLevel[] = "FillAnimationLevel";

// Seconds.
constexpr float kPulsePeriod = 2;
constexpr float kHighlightFade = 1;
constexpr float kFillDuration = 0.5f;

bool isOldMode() {
    return AppUtils::shared->oldAlphaAnimation;
}

}  // namespace

void GameScene::_initializeEffects() {
    _setShaderFloat("IsPulsing", isOldMode() ? 0 : 1);
    _setShaderFloat(kAlphaSelected, 0);
    _setFillLevel(0);
}

void GameScene::_updateMagnification() {
    if (!_pictureSprite) return;
    const float pointsAcross = _camera.pose().scale * _camera.content().contentSize().width;
    const float pixelsAcross = pointsAcross * engine::Director::shared().contentScaleFactor();
    _setShaderFloat("Magnification", pixelsAcross / static_cast<float>(_canvas.width()));
}

void GameScene::_setShaderFloat(const char* name, float value) {
    FTarvo::programStateSetFloat(_pictureSprite->programState(), name, value);
}

engine::IntervalAction* GameScene::_fadingHighlight(float duration) {
    return FScheduleCallback::create(duration, [this](float t) { _setShaderFloat(kAlphaSelected, 1 - t); });
}

void GameScene::_prepareSelected() {
    if (!_isShowGrayscale) return;
    _canvas.select(_activeColor);
    if (!isOldMode()) return;
    _highlightAction.stop();
    _setShaderFloat(kAlphaSelected, 1);
}

void GameScene::_hideSelected() {
    if (isOldMode() && _isShowGrayscale) _highlightAction.run(*node, _fadingHighlight(kHighlightFade));
}

void GameScene::_restartSelectedAnimation() {
    if (isOldMode()) return;
    _highlightAction.stop();
    if (_activeColor == kNoColor) return;
    engine::Action* pulse = engine::actions::forever(_fadingHighlight(kPulsePeriod));
    _highlightAction.run(*node, pulse);
    pulse->step(0);
}

void GameScene::_setFillLevel(float level) {
    _fillAnimationLevel = level;
    _setShaderFloat(kFillAnimationLevel, level);
}

void GameScene::_restartFillAnimation() {
    _fillAction.run(*node, FScheduleCallback::create(kFillDuration, [this](float t) { _setFillLevel(t); }));
}

void GameScene::_dumpFillAnimation() {
    _fillAction.stop();
    _canvas.dumpFill(static_cast<int>(std::lround(_fillAnimationLevel * GameCanvas::kPainted)));
    _setFillLevel(0);
}
