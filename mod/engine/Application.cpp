#include "mod/engine/Application.h"

#include "mod/engine/Director.h"
#include "mod/engine/GlContext.h"

namespace engine {

namespace {

Application* newest = nullptr;

}  // namespace

Application::Application() {
    newest = this;
}

Application::~Application() {
    if (newest != this) return;
    newest = nullptr;
    // This runs at process exit, when the GL driver may already have shut down.
    GlContext::end();
    Director::shared().end();
}

Application* Application::current() {
    return newest;
}

}  // namespace engine
