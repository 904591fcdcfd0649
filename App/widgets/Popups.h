#pragma once

#include <functional>
#include <optional>
#include <string>

#include "App/widgets/Prefabs.h"
#include "App/widgets/WindowStateAnimator.h"

/// A window of class T, not yet open, on a new instance of a popup prefab: one whose child "window-color" is the
/// backdrop and "window-scale" the content. Without the prefab the window is empty.
template <class T = FWindow>
T& createPopup(const std::string& prefab, uint8_t backdropOpacity = WindowStateAnimator::kDimmed) {
    engine::Node* instance = createPrefabOrEmpty(prefab);
    T& window = *instance->fRequireComponent<T>();
    window.stateAnimator = new WindowStateAnimator(instance->prefabChildByName("window-scale"),
                                                   instance->prefabChildByName("window-color"), backdropOpacity);
    return window;
}

/// Makes the window's button of that name close it, animated, and then call `after` when that is set.
void closeOnClick(FWindow& window, const std::string& button, std::function<void()> after = {});

/// Opens a popup with a message and one button that closes it.
FWindow& showMessagePopup(FWindowsManager& windows, const std::string& message);

/// A question with two answers. Either closes the popup, and its function is then called when it is set.
struct Confirmation {
    std::string message;
    std::string confirmText;
    /// Without one the button says "Later".
    std::optional<std::string> laterText = "Cancel";
    std::function<void()> onConfirm{};
    std::function<void()> onLater{};
};

FWindow& showConfirmPopup(FWindowsManager& windows, Confirmation confirmation);
