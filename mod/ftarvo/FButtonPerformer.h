#pragma once

#include <functional>

#include "mod/FEPlayer/FEPropertiesManager.h"
#include "mod/core/FHeap.h"
#include "mod/ftarvo/FScopedAction.h"
#include "mod/ftarvo/FTouchControl.h"

/// The behaviour of a button: pressed while the finger is on its node, clicked when the finger lifts there. Only
/// one button is held at a time, and only by its first finger. FSpriteButton gives it a look. Main thread only.
class FButtonPerformer : public FTouchControl {
public:
    struct FEPropertiesManagerObject : FEPropertiesManager<FButtonPerformer> {
        using FEPropertiesManager::FEPropertiesManager;
        static FEPropertiesManagerObject shared;
        void loadView(FButtonPerformer& button, FEPropertiesValueObject& properties) override;
    };

    /// Hears when the button goes down and comes up.
    class IHandler : public FObjectRef {
    public:
        virtual void buttonOnActivate(FButtonPerformer* button) = 0;
        /// `endedNormally`: the finger was lifted. `movedOut`: it slid off. Neither: the touch was cancelled.
        virtual void buttonOnDeactivate(FButtonPerformer* button, bool endedNormally, bool movedOut) = 0;
    };

    /// May replace itself, and destroy the button or its window: the button and its node live until it has returned.
    using Callback = std::function<void(FButtonPerformer*)>;

    /// Seconds from the press to the long tap.
    static constexpr float kLongTapDelay = 0.7f;

    bool isEnableLongTap = false;
    /// Not owned; told in this order.
    FHeap<IHandler*> handlers;
    Callback onClick;
    /// Every touch has been cancelled by then, so no click follows.
    Callback onLongTap;

    bool isPressed() const { return _isPressed; }
    void setPressed();
    void setUnpressed(bool endedNormally, bool movedOut);

    bool touchBegan(engine::Touch* touch, engine::Node* node, const FTouchBeganData& data) override;
    void touchMove(engine::Touch* touch, engine::Node* node) override;
    void touchEnded(engine::Touch* touch, engine::Node* node, bool ended) override;

    void componentOnDestroy() override;
    void propertiesManagers(Managers& managers) override;

private:
    void _tellHandlers(const std::function<void(IHandler&)>& tell);
    void _fireLongTap();

    bool _isPressed = false;
    bool _isLongTapFired = false;
    /// The finger that drives the button.
    engine::Touch* _touch = nullptr;
    FScopedAction _longTapAction;
};
