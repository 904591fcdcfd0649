#pragma once

#include <unordered_set>

#include "mod/FEPlayer/FEPropertiesManager.h"
#include "mod/engine/FComponent.h"
#include "mod/ftarvo/layout/FAnimation.h"

/// Plays an FAnimation on its node's position, size and scale, once or in a loop. Prefabs describe it
/// (docs/layout.md has the keys). An item leaves its property alone until its window opens and rests on its last
/// sample afterwards; nothing restarts an animator that has finished.
class FAnimator : public FComponent {
public:
    struct FEPropertiesManagerObject : FEPropertiesManager<FAnimator> {
        using FEPropertiesManager::FEPropertiesManager;
        static FEPropertiesManagerObject shared;
        void loadJson(FAnimator& animator, const Json::Value& json, bool useDefaults) override;
    };

    void componentPreInitialize() override;
    void componentUpdate(float dt) override;
    void propertiesManagers(Managers& managers) override;

    /// Gives each animated property the value that its earliest item starts with.
    void _setFirstValues();

    /// False stops the clock.
    bool isOn = true;
    FAnimation animation;
    /// Needs a loop length above 0.
    bool isLoopForever = false;

private:
    bool _isLooping() const { return isLoopForever && _loopLength > 0; }
    void _wrap();

    bool _isPlaying = true;
    float _loopLength = 0;
    /// Seconds since the start, or since the loop last wrapped.
    float _lifeTime = 0;
    /// The items whose end values have been applied in that time.
    std::unordered_set<const FAnimation::AnimationItem*> _finished;
};
