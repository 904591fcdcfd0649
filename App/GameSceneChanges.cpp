// The ways into and out of the painting screen, which must know both screens. Their closures run when the old screen
// is gone, so they hold copies of all they need.

#include "App/game/BetweenScenesData.h"
#include "App/game/GameScene.h"
#include "App/library/LibraryScene.h"
#include "App/services/AppEvent.h"
#include "App/services/AppSettings.h"
#include "App/services/AppUtils.h"
#include "App/services/IconTextureManager.h"
#include "App/services/SettingKeys.h"
#include "App/widgets/TransitionSceneAnimation.h"
#include "mod/ftarvo/FPlatform.h"
#include "mod/ftarvo/FTransitionScene.h"

namespace {

constexpr char kLaunchGameSource[] =
    "static void GameScene::launchGame(const int64_t, const int64_t, const bool, const std::string &, Url, "
    "FWindowsManager &)";
constexpr int kNoPid = 1349;
constexpr int kNoSpid = 1350;

constexpr char kLaunchLibrarySource[] = "void GameScene::launchLibrary(bool, const std::string &, bool, Url)";
constexpr int kHistoryNotCounted = 1408;

/// So many completed pictures earn the first rate prompt.
constexpr int kFirstRateCount = 5;

/// True when an advert is on the screen.
bool showInterstitial(const std::string& placement) {
    // The answer comes from the platform, so a placement that is on can still end without an
    // advert; a placement that is off is logged as skipped.
    if (AppUtils::IsInterstitialOn(placement)) return FPlatform::AdsInterstitialShow(placement);
    AppEvent("ad_interstitial_skip").sparam("reason", "placement_off").sparam("source", placement).log();
    return false;
}

// With no stored threshold, four completed pictures are too few and five are enough, until
// wasShowRate is set.
bool isRatePromptDue(int completedCount) {
    return completedCount >= AppSettings::get<int>(SettingKeys::AppNextRateCoutner, kFirstRateCount) &&
           !AppSettings::get<bool>(SettingKeys::wasShowRate);
}

}  // namespace

void GameScene::launchGame(int64_t pid, int64_t spid, bool restart, const std::string& source, Url returnUrl,
                           FWindowsManager& windowsManager) {
    // A zero id is only reported: the launch goes on, and load receives the id as it is.
    if (pid == 0) AppUtils::internalError(kLaunchGameSource, kNoPid);
    if (spid == 0) AppUtils::internalError(kLaunchGameSource, kNoSpid);
    AppUtils::shared->icons->resetInstalled(pid);

    // Capturing by value also copies the string behind the `source` reference, which the caller
    // may have dropped by the time this runs.
    const auto loader = [=](GameScene& game) {
        // True until some picture has been completed. launchLibrary reads it later to keep the
        // closing advert out of a first game.
        game._isFirstGame = !AppSettings::get<bool>(SettingKeys::isSomePictureCompleted);
        game._returnUrl = returnUrl;
        // A failed load leaves before the interstitials are switched, so their setting stays as it
        // was.
        if (!game.load(pid, spid, restart, source)) return false;
        FPlatform::AdsInterstitialEnable(!game._isFirstGame);
        return true;
    };
    const auto fallback = [returnUrl]() -> FWindow* {
        auto* library = engine::Node::create()->fRequireComponent<LibraryScene>();
        library->navigate(returnUrl);
        return library;
    };
    FTransitionScene::changeScene<GameScene>(windowsManager, new TransitionSceneAnimation, loader, fallback,
                                             [] { return showInterstitial("game_start"); });
}

void GameScene::launchLibrary(bool showAd, const std::string& source, bool rateCheck, Url url) {
    AppUtils::updateLocalNotifications();
    FPlatform::AdsBannerShow(false);
    // The library may have asked for the icon again while it was being covered, before this game changed it.
    AppUtils::shared->icons->resetInstalled(_pid);

    // Both closures share this one object: what prepare writes to showRate reaches the library
    // through the loader, and the wrappers keep it alive after this scene has gone.
    const FObjectWrapper<BetweenScenesData> data = new BetweenScenesData;
    // A failed count is reported, but does not keep the player from leaving.
    if (!_countCompletedPictures(data->completedCount)) {
        AppUtils::internalError(kLaunchLibrarySource, kHistoryNotCounted);
    }
    _isLeaving = true;

    const auto loader = [data, url = std::move(url)](LibraryScene& library) {
        library.betweenScenesData = data;
        library.navigate(url);
        return true;
    };
    // mayShowAd is worked out now, while this game still exists; the closure must not touch its
    // members later.
    const auto prepare = [data, source, rateCheck, mayShowAd = showAd && !_isFirstGame] {
        // An advert takes the place of the rate prompt. With rateCheck set and five pictures
        // completed, showRate becomes true only if no advert was shown.
        if (mayShowAd && showInterstitial(source)) return true;
        data->showRate = rateCheck && isRatePromptDue(data->completedCount);
        return false;
    };
    // The loader cannot answer false, so the fallback is left empty.
    FTransitionScene::changeScene<LibraryScene>(*pWindowsManager, new TransitionSceneAnimation, loader, {}, prepare);
}
