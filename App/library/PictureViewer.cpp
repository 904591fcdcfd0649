/*
 * Opens a full-screen window around a PictureReplay that sits in a zoom control. open() makes the
 * textures and stores them in the viewer before it builds the content, because both _showPicture
 * and _wireShareOptions read them. The order texture may be null: the picture can still be viewed
 * and shared, while replay and video answer with a message. The picture is fitted to the window
 * after layout.
 */
#include "App/library/PictureViewer.h"

#include <algorithm>

#include "App/services/AppUtils.h"
#include "App/services/GameActiveSaveAnimation.h"
#include "App/widgets/PictureReplay.h"
#include "App/widgets/Popups.h"
#include "App/widgets/TapEvent.h"
#include "mod/core/FImage.h"
#include "mod/ftarvo/FWindowsManager.h"
#include "mod/ftarvo/FZoomCtrl.h"
#include "mod/ftarvo/layout/FLayoutRoot.h"
#include "mod/ftarvocore/FTarvo.h"

namespace {

constexpr float kMargin = 10;
constexpr uint8_t kUnavailableOpacity = 100;

constexpr char kShareSource[] = "pregame.view.share";
constexpr char kVideoSource[] = "pregame.view.sharevideo";
constexpr char kReplaySource[] = "pregame.view.animate";

}  // namespace

bool PictureViewer::open(FWindowsManager& windows, int64_t pid, int64_t spid, const FImage& picture) {
    // Made before the window, so that a failure returns with no popup created.
    const FObjectWrapper<engine::Texture> pictureTexture = FTarvo::createTexture(picture, false, engine::Mipmaps::Yes);
    if (!pictureTexture) return false;

    PictureViewer& viewer = createPopup<PictureViewer>("ViewPicture", WindowStateAnimator::kOpaque);
    viewer._spid = spid;
    viewer._pictureTexture = pictureTexture;
    // A stored order that cannot be loaded, or cannot be made a texture, leaves `_orderTexture`
    // null, and the viewer then behaves as if none were stored.
    if (FImage order; GameActiveSaveAnimation::loadAnimation(pid, order)) {
        viewer._orderTexture = FTarvo::createTexture(order, false);
    }

    closeOnClick(viewer, "btnClose");
    viewer._showPicture();
    viewer._wireShareOptions();
    windows.open(&viewer, true);
    return true;
}

void PictureViewer::_showPicture() {
    _replay = PictureReplay::create(_pictureTexture, _orderTexture);
    FZoomCtrl& zoom = partOf<FZoomCtrl>(*node, "zoomCtrl");
    zoom.zoomNode = _replay;
    zoom.node->addChild(_replay);
    // The fit depends on the size of the zoom area, which the layout sets, so it is done after the
    // layout and not here.
    node->fRequireComponent<FLayoutRoot>()->afterLayout = [this](LayoutLoopProcessor&) { _fitPicture(); };
}

void PictureViewer::_fitPicture() {
    const engine::Size viewport = _replay->parent()->contentSize();
    const engine::Size picture = _replay->contentSize();
    // The smaller ratio wins, so the whole picture fits with the margin on each side. A 1000 x
    // 1000 picture in a 420 x 820 viewport gets min(400 / 1000, 800 / 1000) = 0.4.
    const float scale =
        std::min((viewport.width - 2 * kMargin) / picture.width, (viewport.height - 2 * kMargin) / picture.height);
    // A node is positioned by its anchor, so the anchor's distance from the picture's centre is
    // added to the viewport's centre. In the example above, an anchor of (0, 0) gives (-500,
    // -500), scaled to (-200, -200), and the position (10, 210): the picture then spans 10 to 410
    // across and 210 to 610 up.
    const engine::Vec2 fromCentre = (_replay->anchorPoint() - 0.5f) * engine::Vec2(picture.width, picture.height);
    _replay->setScale(scale);
    _replay->setPosition(fromCentre * scale + engine::Vec2(viewport.width, viewport.height) / 2.0f);
}

void PictureViewer::_wireShareOptions() {
    engine::Node& options = partOf(*node, "ShareOptions");
    setOnClick(options, "btnCompletedShare", [this, &choices = partOf(options, "nodeSharePopup")] {
        logTap(kShareSource, _spid);
        choices.setVisible(!choices.isVisible());
    });
    setOnClick(options, "btnCompletedSharePicture", [this] {
        logTap(kShareSource, _spid);
        AppUtils::buildSharePicture(_spid, _pictureTexture, kShareSource, pWindowsManager);
    });
    // The tap is logged before the check, so taps on pictures without a stored order are counted
    // too.
    setOnClick(options, "btnCompletedShareVideo", [this] {
        logTap(kVideoSource, _spid);
        if (_requireOrder(kVideoSource)) {
            AppUtils::buildShareVideo(pWindowsManager, _spid, _pictureTexture, _orderTexture, kVideoSource);
        }
    });
    setOnClick(options, "btnCompletedAnimate", [this] {
        if (_requireOrder(kReplaySource)) _replay->toggle();
    });

    // The two buttons are dimmed but keep their handlers, so a tap on them still explains why
    // nothing plays.
    if (_orderTexture) return;
    for (const char* icon : {"btnCompletedAnimateSprite", "btnCompletedShareVideoSprite"}) {
        partOf(options, icon).setOpacity(kUnavailableOpacity);
    }
}

bool PictureViewer::_requireOrder(const std::string& source) {
    if (_orderTexture) return true;
    AppUtils::showErrorPopup(pWindowsManager, source, "", "Sorry, but there is no stored animation for this picture.");
    return false;
}
