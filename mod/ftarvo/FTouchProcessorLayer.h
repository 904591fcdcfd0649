#pragma once

#include <functional>
#include <vector>

#include "mod/FEPlayer/FEPropertiesManager.h"
#include "mod/core/FObjectsHeap.h"
#include "mod/engine/Scene.h"
#include "mod/engine/Touch.h"
#include "mod/ftarvo/FTouchPerformer.h"
#include "mod/ftarvo/FWeakNode.h"

/// A scene's one entry for touches. It offers each new touch to the FTouchPerformers under its root node, front to
/// back, and sends the moves and the end to those that took it. Handlers may begin and cancel touches, and destroy
/// nodes, from any callback. Main thread only.
class FTouchProcessorLayer : public engine::Layer {
public:
    struct FEPropertiesManagerObject : FEPropertiesManager<FTouchProcessorLayer> {
        using FEPropertiesManager::FEPropertiesManager;
        static FEPropertiesManagerObject shared;
        /// A layer comes with its FScene, never from a prefab.
        IFEPlayerPropertiesObject* propertiesCreateObject() override { return nullptr; }
    };

    /// One touch held by one performer.
    class ActivePerformer : public FObjectRef {
    public:
        ActivePerformer(engine::Touch* heldTouch, FTouchPerformer* holder) : touch(heldTouch), performer(holder) {}

        bool cancelled = false;
        const FObjectWrapper<engine::Touch> touch;
        const FObjectWrapper<FTouchPerformer> performer;
    };

    using ActivePerformers = FObjectsHeap<ActivePerformer>;
    using Filter = std::function<bool(const ActivePerformer&)>;
    using Touches = std::vector<engine::Touch*>;

    /// The newest live layer, or null. While a scene waits to replace another, that is the waiting scene's layer,
    /// although the fingers are still on the old one: see cancelEverywhere.
    static FTouchProcessorLayer* activeTouchProcessor();
    /// cancel() on every live layer, so that it reaches a control whichever scene it is in.
    static void cancelEverywhere(const Filter& filter = {});
    /// Whether any live layer has an active performer that matches.
    static bool isHeldAnywhere(const Filter& filter);

    /// Lets go of the touches without telling their handlers.
    ~FTouchProcessorLayer() override;
    bool init() override;

    /// New touches go to this node's subtree; to nobody while it is null. Not held.
    void setRootNode(engine::Node* root) { _rootNode = root; }
    engine::Node* rootNode() const { return _rootNode.get(); }
    /// In the order in which they took their touches.
    const ActivePerformers& activePerformers() const { return _activePerformers; }

    /// Ends the matching touches (all of them for an empty filter) with `touchEnded(..., false)`.
    void cancel(const Filter& filter = {});
    /// Lets go of every touch without telling its handler: for a scene whose controls are about to be destroyed.
    void abandonTouches();
    /// Offers a touch to one performer, wherever the touch lies.
    void began(engine::Touch* touch, FTouchPerformer* performer);

    void onTouchesBegan(const Touches& touches);
    void onTouchesMoved(const Touches& touches);
    void onTouchesEnded(const Touches& touches) { _endTouches(touches, true); }
    void onTouchesCancelled(const Touches& touches) { _endTouches(touches, false); }

    void propertiesManagers(Managers& managers) override;

private:
    static FHeap<FTouchProcessorLayer*>& _activeTouchProcessors();

    void _offer(const ActivePerformers& candidates);
    void _endTouches(const Touches& touches, bool ended);
    ActivePerformers _matching(const Filter& filter) const;

    ActivePerformers _activePerformers;
    FWeakNode _rootNode;
};
