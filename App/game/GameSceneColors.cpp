// Each colour's progress, and which colour is active.

#include "App/game/ColorItem.h"
#include "App/game/GameScene.h"
#include "App/services/AppEvent.h"
#include "App/services/AppUtils.h"
#include "App/services/GameActiveSaveAnimation.h"

namespace {

/// Nobody should have to hunt for the last few pixels of a colour.
constexpr double kGoodEnoughShare = 0.98;

/// Leaves room beside the active swatch when it is scrolled into view.
constexpr double kScrollOffset = -10;

constexpr char kActivateSource[] = "void GameScene::_activateNextColor()";
constexpr int kItemMisplaced = 226;

}  // namespace

uint64_t GameScene::_getCompletedStateCount() const {
    uint64_t sum = 0;
    for (const ColorItem* item : _colorItems) sum += item->painted;
    return sum;
}

bool GameScene::_isActiveColorComplete() const {
    return _activeColor != kNoColor && _colorItems[_activeColor]->isComplete();
}

void GameScene::_updateColorProgress(ColorItem& item) {
    if (!item.isComplete() && item.painted >= kGoodEnoughShare * item.total) {
        for (const GameCanvas::Pixel pixel : _canvas.paintRestOf(item.index)) {
            GameActiveSaveAnimation::shared.blockDrawPixel(pixel.x, pixel.y);
        }
        item.painted = item.total;
    }
    item.showProgress();

    if (item.isComplete() && !std::exchange(item.completed, true)) {
        AppEvent("game_color_completed").iparam("spid", _spid).iparam("ind", item.index).log();
        item.celebrate();
    }
}

/// Looks along the row from that place on, and round to its start. Null when every colour is complete.
GameScene::ColorItem* GameScene::_firstOpenColorFrom(int listPosition) const {
    const auto stepsTo = [&](const ColorItem* item) {
        return (item->listPosition - listPosition + _colorItems.count) % _colorItems.count;
    };
    ColorItem* first = nullptr;
    for (ColorItem* item : _colorItems) {
        if (!item->isComplete() && (!first || stepsTo(item) < stepsTo(first))) first = item;
    }
    return first;
}

void GameScene::_selectColor(int index) {
    _activeColor = index;
    _updateActiveColor();
    _prepareSelected();
    _hideSelected();
    _restartSelectedAnimation();
}

void GameScene::_activateNextColor() {
    if (!_isPlaying() || _activeColor == kNoColor) return;
    const ColorItem& active = *_colorItems[_activeColor];
    if (active.index != _activeColor) return AppUtils::internalError(kActivateSource, kItemMisplaced);
    if (!active.isComplete()) return;

    if (const ColorItem* next = _firstOpenColorFrom(active.listPosition)) {
        _selectColor(next->index);
        _cancelGesture();
    }
}

void GameScene::_updateActiveColor() {
    for (ColorItem* item : _colorItems) {
        const bool isActive = item->index == _activeColor;
        item->showActive(isActive);
        if (isActive) _colorList->scrollForVisible(item->scrollItem, kScrollOffset, false, true);
    }
}
