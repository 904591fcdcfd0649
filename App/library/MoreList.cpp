/*
 * Builds a settings list from top to bottom: links, switches, a gap and the app's identity. The
 * row helpers all end in addRow, which makes a node from a prefab, sets its label and appends it,
 * so the order of calls is the order on screen. Handlers run long after fillMoreList has returned:
 * they own their strings and callbacks, but hold the window by reference, so the window must
 * outlive the rows.
 */
#include "App/library/MoreList.h"

#include "App/services/AppSettings.h"
#include "App/services/AppUtils.h"
#include "App/services/BuildSettings.h"
#include "App/services/SettingKeys.h"
#include "App/services/SysHelper.h"
#include "App/widgets/Popups.h"
#include "App/widgets/Switcher.h"
#include "App/widgets/TapEvent.h"
#include "mod/ftarvo/FPlatform.h"
#include "mod/ftarvo/FScrollCtrl.h"

namespace {

constexpr double kRowLength = 40;
constexpr double kGapLength = 20;

engine::Node& addRow(FScrollCtrl& list, const std::string& prefab, const std::string& label, const std::string& text) {
    engine::Node* row = createPrefabOrEmpty(prefab);
    setLabelText(*row, label, text);
    list.addItem(row, kRowLength);
    return *row;
}

// The tap is logged before the action runs, so it is counted whatever the action does next.
engine::Node& addActionRow(FScrollCtrl& list, const std::string& title, std::string tapSource,
                           std::function<void()> action) {
    engine::Node& row = addRow(list, "LibraryMoreItem", "label", title);
    setOnClick(row, "btn", [tapSource = std::move(tapSource), action = std::move(action)] {
        logTap(tapSource);
        action();
    });
    return row;
}

// The listener is in place before the switch is returned, and the callers then set its initial
// state with setOn.
Switcher& addSwitchRow(FScrollCtrl& list, const std::string& title, std::function<void(bool)> listener) {
    Switcher& switcher = partOf<Switcher>(addRow(list, "LibraryMoreItemSwitcher", "label", title), "switcher");
    switcher.listener = std::move(listener);
    return switcher;
}

// The answer comes after this function has returned, so the callback keeps its own copy of
// `sitePath`. The path is joined to the site's address as it is, which is why the callers begin it
// with a slash.
void askToVisit(FWindow& screen, const std::string& question, const std::string& sitePath) {
    showConfirmPopup(*screen.pWindowsManager, {.message = question, .confirmText = "OK", .onConfirm = [sitePath] {
                                                   SysHelper::openUrl(BuildSettings::webSite + sitePath);
                                               }});
}

void addLinks(FScrollCtrl& list, FWindow& screen) {
    addActionRow(list, "Feedback", "library.feedback", SysHelper::feedback);
    addActionRow(list, "Privacy Policy", "library.privacy",
                 [&screen] { askToVisit(screen, "Visit the privacy policy page?", "/privacy"); });
    addActionRow(list, "Terms", "library.terms", [&screen] { askToVisit(screen, "Visit the terms page?", "/terms"); });
}

void addSwitches(FScrollCtrl& list, std::function<void()> onHideCompletedChanged) {
    using namespace SettingKeys;

    // The setting is stored before the callback runs, so that a callback which reads it sees the
    // new value.
    const auto hideCompleted = [changed = std::move(onHideCompletedChanged)](bool on) {
        AppSettings::set(isHideCompletedInLibrary, on);
        changed();
    };
    addSwitchRow(list, "Hide completed in Library", hideCompleted)
        .setOn(AppSettings::get<bool>(isHideCompletedInLibrary), true);

    const auto moveByLongTap = [](bool on) { AppSettings::set(isMoveBoardByLongTap, on); };
    // Read as a number: any value but 0 shows the switch as on.
    addSwitchRow(list, "Move board by long tap", moveByLongTap)
        .setOn(AppSettings::get<int>(isMoveBoardByLongTap) != 0, false);

    // Without this option the last switch is left out. A row added below this line would depend on
    // the option too.
    if (!AppSettings::get<bool>(isOldAlphaSelectedAnimationOption)) return;
    // The switch says "new" while the setting says "old", so the value is inverted both ways:
    // switching on stores false. The shared copy is changed together with the setting, and it is
    // also what the switch starts from.
    const auto useNewAnimation = [](bool on) {
        AppSettings::set(isOldAlphaSelectedAnimation, !on);
        AppUtils::shared->oldAlphaAnimation = !on;
    };
    addSwitchRow(list, "New Selection Animation", useNewAnimation).setOn(!AppUtils::shared->oldAlphaAnimation, false);
}

void addIdentity(FScrollCtrl& list, FWindow& screen) {
    engine::Node& copyRow = addActionRow(list, "Copy app identity", "library.gdid", [&screen] {
        FPlatform::CopyToClipboard(AppUtils::shared->deviceId);
        showMessagePopup(*screen.pWindowsManager, "App identity copied to clipboard");
    });
    // An action row comes with a forward icon; here it gives way to a copy icon, as the tap opens
    // no page.
    partOf(copyRow, "iconForward").setVisible(false);
    partOf(copyRow, "iconPlacement").addChild(createPrefabOrEmpty("LibrarySettingsIconCopy"));

    // The row shows the id with a '#' in front and the version below it, such as "#abc" over
    // "v1.2", while a tap on the row above copies the bare id.
    addRow(list, "LibraryMoreItemInfo", "labelIdentity",
           '#' + AppUtils::shared->deviceId + "\nv" + SysHelper::getAppVersion());
}

}  // namespace

void fillMoreList(FScrollCtrl& list, FWindow& screen, std::function<void()> onHideCompletedChanged) {
    addLinks(list, screen);
    addSwitches(list, std::move(onHideCompletedChanged));
    list.addItem(nullptr, kGapLength);
    addIdentity(list, screen);
}
