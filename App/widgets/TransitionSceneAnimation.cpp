/*
 * Supplies the same white cover for all three stages of a screen change. As the covers look alike,
 * one can take over from another without a visible seam. Each is a window whose animator fades the
 * cover alone, up to full opacity, so that the screens can be exchanged behind it.
 */
#include "App/widgets/TransitionSceneAnimation.h"

#include "App/widgets/WindowStateAnimator.h"
#include "mod/engine/Director.h"
#include "mod/ftarvo/FColorNode.h"

/// A window that is nothing but a white cover over the whole screen.
class TransitionSceneAnimation::Popup : public engine::Node {
public:
    bool init() override {
        if (!Node::init()) return false;
        scheduleUpdate();
        _cover = Node::create();
        _cover->fRequireComponent<FColorNode>();
        _cover->setColor({255, 255, 255});
        addChild(_cover);
        // Sized here as well as in update, so the cover fits before its first frame; update then
        // follows changes of the visible size.
        _fitCover();
        // There is no content to scale, hence the null.
        fRequireComponent<FWindow>()->stateAnimator =
            new WindowStateAnimator(nullptr, _cover, WindowStateAnimator::kOpaque);
        return true;
    }

    void update(float) override { _fitCover(); }

private:
    void _fitCover() { _cover->setContentSize(engine::Director::shared().visibleSize()); }

    engine::Node* _cover = nullptr;
};

engine::Node* TransitionSceneAnimation::transitionCreateInPopup() {
    return engine::create<Popup>();
}

engine::Node* TransitionSceneAnimation::transitionCreateTransitionScene() {
    return engine::create<Popup>();
}

engine::Node* TransitionSceneAnimation::transitionCreateOutPopup() {
    return engine::create<Popup>();
}
