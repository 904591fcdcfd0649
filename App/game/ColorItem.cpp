/*
 * Builds one palette swatch from its prefab and keeps it in step with the painting. The game
 * changes `painted` and `total` directly and then calls showProgress, which redraws the ring and
 * the tick only when `painted` differs from what was last shown. celebrate and showActive run the
 * animations of the tick and of the anchor.
 */
#include "App/game/ColorItem.h"

#include <utility>

#include "App/widgets/Pie.h"
#include "App/widgets/Prefabs.h"
#include "mod/engine/Actions.h"

namespace {

constexpr uint32_t kRgbMask = 0xffffff;
constexpr double kFullCircle = 360;

/// A white tick would not show on a colour lighter than this.
constexpr double kLightLuma = 200;
constexpr FColor_t kTickOnLight = 0x979797;
constexpr FColor_t kTickOnDark = 0xffffff;

constexpr float kTickFlightDuration = 0.5f;
constexpr float kTickStartScale = 10;
constexpr engine::Vec2 kTickStart{0, 250};

constexpr float kLiftDuration = 0.2f;
constexpr engine::Vec2 kRestPosition{20, 25};
constexpr engine::Vec2 kLiftedPosition{20, 35};
constexpr float kLiftedScale = 1.15f;

// Weighs the channels by how bright they look: full yellow gives about 226 and is light, full
// green about 150 and is not.
bool isLight(FColor_t color) {
    return 0.299 * color.r + 0.587 * color.g + 0.114 * color.b > kLightLuma;
}

}  // namespace

// The mask drops the top byte, so 0xff123456 becomes 0x123456. `node` must stay declared before
// _ring and _tick, which are looked up in it during initialisation.
GameScene::ColorItem::ColorItem(int colorIndex, uint32_t paletteEntry, std::function<void()> onChosen)
    : node(createPrefabOrEmpty("GameColorItem")),
      color(paletteEntry & kRgbMask),
      index(colorIndex),
      _ring(partOf(*node, "dnProgress")),
      _tick(partOf(*node, "sCompleted")) {
    partOf(*node, "btnColor").setColor(color);
    setOnClick(*node, "btnColor", std::move(onChosen));
    _tick.setColor(isLight(color) ? kTickOnLight : kTickOnDark);
}

void GameScene::ColorItem::showProgress() {
    // The first call always passes, as nothing has been shown yet. A change of `total` alone goes
    // unnoticed, so it has to be set before that call.
    if (std::exchange(_shownPainted, painted) == painted) return;
    // 25 of 100 gives 90 degrees. A colour without pixels counts as complete and avoids the
    // division by zero.
    const double angle = total == 0 ? kFullCircle : painted * kFullCircle / total;
    _ring.fRequireComponent<Pie>()->setPieAngle(static_cast<float>(angle));
    _ring.setVisible(!isComplete());
    _tick.setVisible(isComplete());
}

void GameScene::ColorItem::celebrate() {
    using namespace engine::actions;
    // Built before the tick is moved, because it reads the resting position and scale as its
    // targets.
    auto* flight = together({moveTo(kTickFlightDuration, _tick.position()),
                             scaleTo(kTickFlightDuration, _tick.scaleX()), fadeIn(kTickFlightDuration)});
    _tick.setScale(kTickStartScale);
    _tick.setPosition(kTickStart);
    _tick.setOpacity(0);
    _tick.runAction(flight);
}

void GameScene::ColorItem::showActive(bool isActive) {
    partOf(*node, "sActive").setVisible(isActive);

    const engine::Vec2 position = isActive ? kLiftedPosition : kRestPosition;
    const float scale = isActive ? kLiftedScale : 1;
    engine::Node& anchor = partOf(*node, "anchor");
    // Stopping comes before the comparison, so a swatch caught halfway gets a new motion from
    // where it stands, while one already in place gets none.
    anchor.stopAllActions();
    if (anchor.position() == position && anchor.scaleX() == scale) return;
    anchor.runAction(engine::actions::moveTo(kLiftDuration, position));
    anchor.runAction(engine::actions::scaleTo(kLiftDuration, scale));
}
