/*
 * Keeps open windows as a stack and moves them through opening and closing. Opening adds the
 * window and shows its node before any animation begins; closing announces itself first and takes
 * the window out at the end, directly or from the last animation step. Both then let
 * _resolvTouchProcessor choose the node that gets touches from the top of the stack. Callbacks and
 * animators can call back into the manager, so windows and nodes are held, and the stack or the
 * current action is checked again afterwards.
 */
#include "mod/ftarvo/FWindowsManager.h"

#include "mod/core/FAssert.h"
#include "mod/ftarvo/FScene.h"
#include "mod/ftarvo/FTouchProcessorLayer.h"
#include "mod/ftarvocore/FScheduleCallback.h"

namespace {

void stopAnimation(FWindow& window) {
    if (window.stateAction) window.stateAction->cancel();
    window.stateAction.clear();
    window.isInStateAnimation = false;
}

void showState(FWindow& window, float state) {
    // The copied wrapper keeps the animator alive even if the call replaces window.stateAnimator.
    if (const auto animator = window.stateAnimator) animator->windowOnSetAnimationState(&window, state);
}

}  // namespace

FWindowsManager::FWindowsManager(FScene& owner) : _scene(owner) {}

FWindowsManager::~FWindowsManager() {
    // The screens go before their controls do, so a finger that is still down must not report to them.
    if (_touchLayer) _touchLayer->abandonTouches();
    // A window can outlive the manager. Its animation step captures the manager, and
    // FWindow::close follows pWindowsManager while _isOpen is set, so all of these are undone
    // here.
    for (FWindow* window : _windows) {
        stopAnimation(*window);
        window->_isOpen = false;
        window->pWindowsManager = nullptr;
    }
}

void FWindowsManager::open(FWindow* window, bool animated) {
    if (_windows.indexof(window) >= 0) return;
    if (!window || !window->node) return FAssert::report();
    if (window->pWindowsManager) FAssert::report("!window->pWindowsManager");

    const FObjectWrapper<FWindow> heldWindow(window);
    const FObjectWrapper<engine::Node> heldNode(window->node);
    window->pWindowsManager = this;
    window->_isOpen = true;
    _windows.add(window);
    _showNode(*window);

    stopAnimation(*window);
    // This sets isInStateAnimation, which _resolvTouchProcessor reads next; in the other order the
    // window would get touches while it opens.
    if (animated) _animate(*window, true);
    _resolvTouchProcessor();
    if (window->stateAnimator) window->stateAnimator->windowOnStartAnimationState(window);
    showState(*window, animated ? 0 : 1);
    // The window is already in the stack, so the first one sees a count of 1 and is not told.
    if (!animated && _windows.count >= 2) window->_call(window->onOpened);
}

void FWindowsManager::close(FWindow* window, bool animated) {
    if (_windows.indexof(window) < 0) return;
    const FObjectWrapper<FWindow> heldWindow(window);
    const FObjectWrapper<engine::Node> heldNode(window->node);

    _announceClose(*window);
    // onCloseBegan may have closed the window immediately. That inner call has then finished the
    // work, and onClosed must not run twice.
    if (_windows.indexof(window) < 0) return;
    // An inner animated close leaves the window in the stack with an action running; the outer
    // call replaces it with its own choice.
    stopAnimation(*window);
    if (!animated) return _finishClosing(*window, false);

    _animate(*window, false);
    _resolvTouchProcessor();
    showState(*window, 1);
}

void FWindowsManager::_showNode(FWindow& window) {
    engine::Node* node = window.node;
    // The scene itself may serve as a window's node. It is then neither added to a parent here nor
    // removed from one in _hideNode.
    if (node != &_scene) {
        if (node->parent()) FAssert::report("!window->node->getParent()");
        _scene.addChild(node);
    }
    node->scheduleUpdate();
    node->setVisible(true);
    window._coverScreen();
}

void FWindowsManager::_hideNode(FWindow& window) {
    if (!window.node) return;
    window.node->setVisible(false);
    if (window.node != &_scene) window.node->removeFromParent();
}

void FWindowsManager::_announceClose(FWindow& window) {
    if (window.stateAction) window.stateAction->cancel();
    window.stateAction.clear();
    // The callback may close the window itself, and must not be called again for that.
    if (std::exchange(window._isInCloseBegan, true)) return;
    window._call(window.onCloseBegan);
    window._isInCloseBegan = false;
}

void FWindowsManager::_animate(FWindow& window, bool opening) {
    const auto step = [this, &window, opening](float progress) {
        const FObjectWrapper<FWindow> heldWindow(&window);
        const FObjectWrapper<engine::Action> action = window.stateAction;
        showState(window, opening ? progress : 1 - progress);
        // The animator may have closed the window or restarted its animation during showState. The
        // action then differs, and this step must not finish for the newer one.
        if (progress < 1 || window.stateAction != action) return;
        // Cleared before finishing, because _resolvTouchProcessor withholds touches from a top
        // window that still animates.
        window.isInStateAnimation = false;
        window.stateAction.clear();
        if (opening) {
            _finishOpening(window);
        } else {
            _finishClosing(window, true);
        }
    };
    window.isInStateAnimation = true;
    window.stateAction = _touchLayer->runAction(FScheduleCallback::create(kAnimationDuration, step));
}

void FWindowsManager::_finishOpening(FWindow& window) {
    _resolvTouchProcessor();
    window._call(window.onOpened);
}

void FWindowsManager::_finishClosing(FWindow& window, bool wasAnimated) {
    const FObjectWrapper<engine::Node> heldNode(window.node);
    _hideNode(window);
    // Removal comes before _resolvTouchProcessor, so that the window below becomes the top, and
    // before onClosed, so that the callback finds a stack without this window.
    if (_windows.removeItem(&window)) {
        window._isOpen = false;
        if (wasAnimated) window.pWindowsManager = nullptr;
    } else {
        FAssert::report();
    }
    _resolvTouchProcessor();
    window._call(window.onClosed);
}

void FWindowsManager::_resolvTouchProcessor() {
    const FWindow* top = _windows.isEmpty() ? nullptr : _windows[_windows.count - 1];
    if (!top) FAssert::report();

    engine::Node* root = top && !top->isInStateAnimation ? top->node : nullptr;
    // Closing a window beneath the top one leaves the root as it was, so fingers on the top window
    // carry on undisturbed.
    if (root && root == _touchLayer->rootNode()) return;
    // The root is set first because a cancelled handler may open or close a window, and then has the last word.
    _touchLayer->setRootNode(root);
    _touchLayer->cancel();
}
