#pragma once

#include <cstdint>

#include "mod/core/FObjectRef.h"
#include "mod/engine/Geometry.h"
#include "mod/engine/IFEPlayerPropertiesObject.h"

namespace engine {
class Node;
class Renderer;
}  // namespace engine

/// A behaviour attached to a node. The node owns it and calls its hooks, all on the main thread.
class FComponent : public FObjectRef, public IFEPlayerPropertiesObject {
public:
    /// The node it is attached to. Null while detached, and once the node is gone.
    engine::Node* node = nullptr;

    /// Before and after its properties are applied.
    virtual void componentPreInitialize() {}
    virtual void componentPostInitialize() {}
    /// It is being removed, or its node destroyed. `node` is still set.
    virtual void componentOnDestroy() {}
    /// Every frame, while the node is in the running scene and scheduled for updates.
    virtual void componentUpdate(float /*dt*/) {}
    /// After the value has really changed.
    virtual void componentSetPosition() {}
    virtual void componentSetContentSize() {}
    virtual void componentSetAnchorPoint() {}
    /// Before the transform of a visible node is computed.
    virtual void componentPreDraw() {}
    /// Right after the node's own draw.
    virtual void componentDraw(engine::Renderer&, const engine::Mat4& /*transform*/, uint32_t /*flags*/) {}
    /// Whenever a program state is set, even the same one.
    virtual void componentSetProgramState() {}
    /// The node's colour or displayed opacity was set. Sprites colour themselves and do not call it.
    virtual void componentUpdateColor() {}
};
