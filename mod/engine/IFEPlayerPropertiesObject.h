#pragma once

#include "mod/core/FHeap.h"

class IFEPlayerPropertiesManager;

/// Root of everything that takes editor properties.
class IFEPropertiesObject {
public:
    virtual ~IFEPropertiesObject() = default;
};

/// Anything that the scene player can fill from a property set: every node and every component.
class IFEPlayerPropertiesObject : public IFEPropertiesObject {
public:
    using Managers = FHeap<IFEPlayerPropertiesManager*, FReferencerNone>;

    /// Appends the managers of the object's class and of its bases, bases first.
    virtual void propertiesManagers(Managers&) {}
};
