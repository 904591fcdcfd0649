#pragma once

#include <functional>

#include "mod/FEPlayer/FEPropertiesManager.h"

/// An on/off switch, 104 x 54 before its node is scaled. Three nodes of its prefab make its look: a track for each
/// state and the handle that slides over them.
class Switcher : public FComponent {
public:
    struct FEPropertiesManagerObject : FEPropertiesManager<Switcher> {
        using FEPropertiesManager::FEPropertiesManager;
        static FEPropertiesManagerObject shared;
        void loadJson(Switcher& switcher, const Json::Value& json, bool useDefaults) override;
    };

    /// Hears the new state when the player flips the switch, and not when setOn does.
    std::function<void(bool)> listener;

    bool isOn() const { return _on; }
    void setOn(bool on, bool instant);

    void componentPostInitialize() override;
    void propertiesManagers(Managers& managers) override;

private:
    bool _on = false;
    /// Owned by the prefab instance.
    engine::Node* _spriteOn = nullptr;
    engine::Node* _spriteOff = nullptr;
    engine::Node* _handle = nullptr;
};
