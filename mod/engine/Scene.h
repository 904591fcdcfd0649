#pragma once

#include "mod/engine/Node.h"

namespace engine {

/// A node that starts out as large as the screen.
class Layer : public Node {
public:
    bool init() override;
};

/// The root of a tree that the director can run. The director keeps the running scene as large as the screen.
class Scene : public Layer {};

}  // namespace engine
