#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "App/game/GameScene.h"
#include "mod/FEPlayer/FColor.h"
#include "mod/ftarvo/FScrollCtrl.h"

/// One colour of the picture: how much of it is painted, and its swatch in the palette.
class GameScene::ColorItem : public FObjectRef {
public:
    /// Makes the swatch, which calls `onChosen` when it is tapped.
    ColorItem(int colorIndex, uint32_t paletteEntry, std::function<void()> onChosen);

    /// The instance of the prefab "GameColorItem".
    const FObjectWrapper<engine::Node> node;
    FScrollCtrl::Item* scrollItem = nullptr;
    const FColor_t color;
    /// Its place in the picture's palette.
    const int index;
    /// The sum of the progress of its pixels, and that sum when all are painted.
    uint64_t painted = 0;
    uint64_t total = 0;
    /// Its completion has been announced, or needs no announcing.
    bool completed = false;
    /// Its place in the row of swatches, where larger colours come first.
    int listPosition = 0;

    bool isComplete() const { return painted >= total; }

    /// Brings the ring and the tick up to date; free when they are.
    void showProgress();
    /// Lets the tick fly in.
    void celebrate();
    /// Lifts the swatch out of the row, or lowers it again.
    void showActive(bool isActive);

private:
    std::optional<uint64_t> _shownPainted;
    // Parts of `node`.
    engine::Node& _ring;
    engine::Node& _tick;
};
