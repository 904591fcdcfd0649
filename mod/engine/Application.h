#pragma once

#include "mod/engine/View.h"

namespace engine {

/// What the engine drives: the game derives from it and makes one instance in its start hook. Destroying it ends
/// the director, which releases every scene.
class Application {
public:
    Application();
    virtual ~Application();

    /// The newest instance, or null.
    static Application* current();

    /// Once, when the first GL context exists: gives the director a view and a first scene.
    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
    /// Asked before the surface is made.
    virtual ContextAttributes contextAttributes() const = 0;
};

}  // namespace engine
