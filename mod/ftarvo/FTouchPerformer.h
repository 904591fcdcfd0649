#pragma once

#include "mod/FEPlayer/FEPropertiesManager.h"
#include "mod/engine/FComponent.h"

namespace engine {
class Touch;
}
class FTouchBeganData;

/// Makes its node touchable, and names the one handler that the scene's FTouchProcessorLayer hands the touches to.
/// A touch that misses the node is withheld from the node's subtree as well. Main thread only.
class FTouchPerformer : public FComponent {
public:
    struct FEPropertiesManagerObject : FEPropertiesManager<FTouchPerformer> {
        using FEPropertiesManager::FEPropertiesManager;
        static FEPropertiesManagerObject shared;
        void loadJson(FTouchPerformer& performer, const Json::Value& json, bool useDefaults) override;
    };

    /// A control that follows touches. `node` is always the performer's own.
    class IHandler {
    public:
        virtual ~IHandler() = default;

        /// By default: whether the touch lies in the node's rectangle, edges included.
        virtual bool touchIsInSelf(engine::Touch* touch, engine::Node* node);
        /// True takes the touch. Several handlers may take the same one; they settle it by cancelling each other.
        virtual bool touchBegan(engine::Touch* touch, engine::Node* node, const FTouchBeganData& data) = 0;
        virtual void touchMove(engine::Touch* touch, engine::Node* node) = 0;
        /// `ended` is true when the finger was lifted, false when the touch was cancelled.
        virtual void touchEnded(engine::Touch* touch, engine::Node* node, bool ended) = 0;
    };

    /// Not owned. A handler that goes away calls anullateHandler first.
    IHandler* handler = nullptr;
    /// An inactive performer gets no new touches, and withholds none from its subtree.
    bool isActive = true;

    /// Cancels the touches of `owner` and forgets it. Reports an assertion when it is not this performer's handler.
    void anullateHandler(IHandler* owner);

    void componentOnDestroy() override;
    void propertiesManagers(Managers& managers) override;
};
