/*
 * Fills in a popup's labels and buttons first and opens it last, through the manager it is given.
 * The buttons go through closeOnClick, so a popup starts to close before the caller's function
 * runs, and that function may open another. An error is logged even when there is no manager to
 * show it.
 */
#include "App/widgets/Popups.h"

#include "App/services/AppEvent.h"
#include "App/services/AppUtils.h"
#include "mod/ftarvo/FWindowsManager.h"

void closeOnClick(FWindow& window, const std::string& button, std::function<void()> after) {
    // The window is held by reference, not owned: the button that keeps this handler is part of
    // the window's own tree.
    setOnClick(*window.node, button, [&window, after = std::move(after)] {
        window.close(true);
        if (after) after();
    });
}

FWindow& showMessagePopup(FWindowsManager& windows, const std::string& message) {
    FWindow& popup = createPopup("ErrorPopup");
    closeOnClick(popup, "btnClose");
    setLabelText(*popup.node, "label-message", message);
    windows.open(&popup, true);
    return popup;
}

FWindow& showConfirmPopup(FWindowsManager& windows, Confirmation confirmation) {
    FWindow& popup = createPopup("ConfirmPopup");
    setLabelText(*popup.node, "label-message", confirmation.message);
    setLabelText(*popup.node, "labelConfirm", confirmation.confirmText);
    // When unset, the prefab's own text stays.
    if (confirmation.laterText) setLabelText(*popup.node, "labelLater", *confirmation.laterText);
    closeOnClick(popup, "btnConfirm", std::move(confirmation.onConfirm));
    closeOnClick(popup, "btnLater", std::move(confirmation.onLater));
    windows.open(&popup, true);
    return popup;
}

void AppUtils::showErrorPopup(FWindowsManager* windowsManager, const std::string& source, const std::string& errorText,
                              const std::string& message) {
    // The source and error text go to the log; the popup shows just the message.
    AppEvent("error_ui").sparam("source", source).sparam("error_str", errorText).log();
    if (windowsManager) showMessagePopup(*windowsManager, message);
}
