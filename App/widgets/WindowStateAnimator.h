#pragma once

#include "mod/ftarvo/FWindow.h"

/// How the app's windows open and close: a backdrop fades in while the content pops up.
class WindowStateAnimator : public FWindow::StateAnimator {
public:
    static constexpr uint8_t kDimmed = 150;
    static constexpr uint8_t kOpaque = 255;

    /// Either node may be null; both belong to the window's own tree. The whole subtree of `colorNode` fades, up to
    /// `maxOpacity`.
    WindowStateAnimator(engine::Node* scaleNode, engine::Node* colorNode, uint8_t maxOpacity = kDimmed)
        : _scaleNode(scaleNode), _colorNode(colorNode), _maxOpacity(maxOpacity) {}

    void windowOnSetAnimationState(FWindow* window, float state) override;
    void windowOnStartAnimationState(FWindow* window) override;

private:
    engine::Node* _scaleNode;
    engine::Node* _colorNode;
    uint8_t _maxOpacity;
};
