/*
 * Hands closing over to the manager, stretches the node over the visible area, and runs callbacks
 * so that they may change or close the window they were called on.
 */
#include "mod/ftarvo/FWindow.h"

#include "mod/engine/Director.h"
#include "mod/ftarvo/FWindowsManager.h"

void FWindow::close(bool animated) {
    // A closed window may still point at its manager, and outlive it.
    if (_isOpen) pWindowsManager->close(this, animated);
}

void FWindow::componentUpdate(float) {
    _coverScreen();
}

void FWindow::componentOnDestroy() {
    if (isInStateAnimation) close(false);
}

void FWindow::_call(const Callback& callback) {
    if (!callback) return;
    // The callback may drop the last reference to the window or node, or assign to the member it
    // came from; the holders and the copy outlast both.
    const FObjectWrapper<FWindow> self(this);
    const FObjectWrapper<engine::Node> heldNode(node);
    const Callback copy = callback;
    copy(this);
}

void FWindow::_coverScreen() {
    const engine::Size size = engine::Director::shared().visibleSize();
    node->setContentSize(size);
    // With anchor (0.5, 0.5) and 800 x 600 visible, the position is (400, 300).
    node->setPosition(node->anchorPoint() * engine::Vec2(size.width, size.height));
}

FWindow::FEPropertiesManagerObject FWindow::FEPropertiesManagerObject::shared("1111-0000-FWindow");

void FWindow::propertiesManagers(Managers& managers) {
    FComponent::propertiesManagers(managers);
    managers.add(&FEPropertiesManagerObject::shared);
}
