#pragma once

#include "mod/FEPlayer/FEPlayerProperties.h"

/// The properties manager of the component or node class T. In the class:
///
///     struct FEPropertiesManagerObject : FEPropertiesManager<Dial> {
///         using FEPropertiesManager::FEPropertiesManager;
///         static FEPropertiesManagerObject shared;
///         void loadJson(Dial& dial, const Json::Value& json, bool useDefaults) override;  // or loadView, or neither
///     };
///     void propertiesManagers(Managers& managers) override;
///
/// and in its source file:
///
///     Dial::FEPropertiesManagerObject Dial::FEPropertiesManagerObject::shared("1111-0000-Dial");
///
///     void Dial::FEPropertiesManagerObject::loadJson(Dial& dial, const Json::Value& json, bool useDefaults) {
///         dial._angle = feDeserializeV<float>(useDefaults ? 0 : dial._angle, json["angle"]);
///     }
///
///     void Dial::propertiesManagers(Managers& managers) {
///         FComponent::propertiesManagers(managers);
///         managers.add(&FEPropertiesManagerObject::shared);
///     }
///
/// Start-up registers `shared` with FEPlayer::shared, and FEClassIds.h tells the packer of the class id.
template <class T>
class FEPropertiesManager : public IFEPlayerPropertiesManager {
public:
    /// An object of another class is reported as an assertion at `source` and `line`, and is left alone.
    explicit FEPropertiesManager(const char* classGUID, const char* source = __builtin_FILE(),
                                 int line = __builtin_LINE())
        : IFEPlayerPropertiesManager(classGUID, std::is_base_of_v<FComponent, T>), _source(source), _line(line) {}

    IFEPlayerPropertiesObject* propertiesCreateObject() override {
        if constexpr (std::is_base_of_v<FComponent, T>) {
            return new T();
        } else {
            return engine::create<T>();
        }
    }

    void propertiesLoad(IFEPlayerPropertiesObject* object, const Json::Value& json, bool useDefaults) final {
        if (T* typed = _cast(object)) loadJson(*typed, _asSet(json), useDefaults);
    }

    void propertiesLoad(IFEPlayerPropertiesObject* object, FEPropertiesValueObject& properties) final {
        if (T* typed = _cast(object)) loadView(*typed, properties);
    }

protected:
    /// For keys that can be applied to a live object again. `json` is an object or null, so `json["key"]` is safe.
    virtual void loadJson(T&, const Json::Value& /*json*/, bool /*useDefaults*/) {}
    /// For keys that only ever fill a new object: quicker, because the view remembers what it has converted.
    virtual void loadView(T& object, FEPropertiesValueObject& properties) {
        loadJson(object, _asSet(properties.json()), true);
    }
    virtual void onOtherClass() const { FAssert::handleAssert("", _source, _line); }

private:
    T* _cast(IFEPlayerPropertiesObject* object) const {
        T* typed = dynamic_cast<T*>(object);
        if (!typed) onOtherClass();
        return typed;
    }

    static const Json::Value& _asSet(const Json::Value& json) {
        return json.isObject() ? json : Json::Value::nullSingleton();
    }

    const char* _source;
    int _line;
};
