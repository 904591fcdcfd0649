#pragma once

#include "mod/core/FObjectWrapper.h"
#include "mod/ftarvo/FTouchPerformer.h"

/// A component that is the handler of its node's FTouchPerformer from its initialisation to its end: the base of
/// the button, the scroll list and the zoom controller.
class FTouchControl : public FComponent, public FTouchPerformer::IHandler {
public:
    ~FTouchControl() override;

    void componentPreInitialize() override;
    void componentOnDestroy() override;

protected:
    /// Whether another control holds the touch too.
    bool isSharing(const engine::Touch* touch) const;
    /// Cancels the touch for every other control.
    void takeOver(const engine::Touch* touch);

private:
    FObjectWrapper<FTouchPerformer> _performer;
};
