// Coming back from a game: the way to the picture's card, and the prompts that the painting screen asks for.

#include "App/game/BetweenScenesData.h"
#include "App/library/LibraryScene.h"
#include "App/library/ReturnUrl.h"
#include "App/library/TagScrollItem.h"
#include "App/services/AppSettings.h"
#include "App/services/SettingKeys.h"
#include "App/services/SysHelper.h"
#include "App/widgets/Popups.h"
#include "App/widgets/TapEvent.h"

namespace {

constexpr int kPicturesBetweenRatePrompts = 10;

void rateTheApp() {
    logTap("rate.rate");
    // Set only when the player agrees to rate; choosing later leaves it as it was.
    AppSettings::set(SettingKeys::wasShowRate, true);
    SysHelper::showRate();
}

}  // namespace

// Turns a return url into an open tab. The url is kept in _pendingUrl because the grids are filled
// further down the call, or after the catalogue arrives, and their fillers read it there.
void LibraryScene::navigate(const Url& url) {
    if (!_screenNode) return;
    _pendingUrl = url;
    const std::string code = url.path == ReturnUrl::kPath ? url.getQueryValue(ReturnUrl::kGridKey) : "";

    if (code == "c" || code == "cp") {
        _openTab(Tab::Library);
    } else if (code == ReturnUrl::kLibraryPage) {
        _selectPendingPage();
        _openTab(Tab::Library);
    } else if (code == ReturnUrl::kForYou || code == ReturnUrl::kSandbox) {
        _setLibraryActiveTag(code == ReturnUrl::kForYou ? TagScrollItem::kForYou : TagScrollItem::kSandbox, true);
        _openTab(Tab::Library);
    } else if (code == "d" || code == ReturnUrl::kDaily) {
        // Without this a loaded tab would not be filled again, and the pending url would go
        // unread.
        _dailyLoaded = false;
        _openTab(Tab::Daily);
    } else if (code == ReturnUrl::kOwn) {
        _ownLoaded = false;
        _openTab(Tab::Own);
    } else {
        // A url with another path or an unknown code opens nothing, and must not be left for the
        // next fill.
        _pendingUrl.clear();
    }
}

// The tag is read before its key is erased. A tag whose page no longer exists, or no tag at all,
// leads to All Library.
void LibraryScene::_selectPendingPage() {
    const int64_t tagId = ReturnUrl::tagIn(_pendingUrl);
    _pendingUrl.query.erase(ReturnUrl::kTagKey);
    _setLibraryActiveTag(tagId != 0 && _findPage(tagId) ? tagId : TagScrollItem::kAllLibrary, true);
}

void LibraryScene::_actOnHandOver() {
    if (!betweenScenesData) return;
    // The exchange clears each request as it is read, so coming back here again does not repeat
    // the prompt.
    if (std::exchange(betweenScenesData->showRate, false)) _showRatePrompt(betweenScenesData->completedCount);
    if (std::exchange(betweenScenesData->registerPushes, false)) {
        SysHelper::registerPushes(AppUtils::updateLocalNotifications);
    }
}

void LibraryScene::_showRatePrompt(int completedCount) {
    // With 12 pictures completed, the stored number becomes 22. It is written before the player
    // answers, so it holds for either answer.
    AppSettings::set(SettingKeys::AppNextRateCoutner, completedCount + kPicturesBetweenRatePrompts);
    AppEvent("rate_call").log();
    showConfirmPopup(*pWindowsManager, {.message = "Please rate our app if you enjoy it",
                                        .confirmText = "Rate",
                                        .laterText = std::nullopt,
                                        .onConfirm = rateTheApp,
                                        .onLater = [] { logTap("rate.later"); }});
}
