#include "App/library/TagPopup.h"

#include <cmath>

#include "App/widgets/Popups.h"
#include "App/widgets/TapEvent.h"
#include "mod/ftarvo/FWindowsManager.h"
#include "mod/ftarvo/layout/FLayoutRoot.h"
#include "mod/ftarvocore/FDelayCallback.h"

namespace {

constexpr uint8_t kBackdropOpacity = 80;
/// How near the bubble's centre may come to a side of the screen, and how far it hangs below the chip.
constexpr float kEdgeDistance = 60;
constexpr float kDrop = 30;
/// Where the arrow stands on a bubble that is right below its chip, and how far it can slide from there.
constexpr engine::Vec2 kArrowHome{50, 39};
constexpr float kArrowReach = 35;

float shiftIntoScreen(float x, float screenWidth) {
    if (x < kEdgeDistance) return kEdgeDistance - x;
    return std::min(0.0f, screenWidth - kEdgeDistance - x);
}

}  // namespace

void showTagPopup(FWindow& screen, const engine::Node& chipButton, std::function<void()> onRemove) {
    logTap("library.tag.popup");
    FWindow& popup = createPopup("LibraryTagPopup", kBackdropOpacity);
    closeOnClick(popup, "btnScreenClose", [] { logTap("library.tag.popup.close"); });
    closeOnClick(popup, "btnRemove", [onRemove = std::move(onRemove)] {
        logTap("library.tag.popup.remove");
        onRemove();
    });

    const engine::Vec2 foot = chipButton.toWorldSpace({chipButton.contentSize().width / 2, 0});
    const float shift = shiftIntoScreen(foot.x, screen.node->contentSize().width);
    partOf(*popup.node, "window-scale").setPosition({foot.x + shift, foot.y - kDrop});
    engine::Node& arrow = partOf(*popup.node, "anchorPointer");
    arrow.setPosition({kArrowHome.x - shift, kArrowHome.y});
    arrow.setVisible(std::abs(shift) <= kArrowReach);

    screen.pWindowsManager->open(&popup, true);
    popup.node->fRequireComponent<FLayoutRoot>()->afterLayout = [&popup](LayoutLoopProcessor&) {
        popup.node->runAction(FDelayCallback::create(0, [&popup] { popup.close(false); }));
    };
}
