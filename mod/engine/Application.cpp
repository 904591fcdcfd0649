#include "mod/engine/Application.h"

#include "mod/engine/Director.h"
#include "mod/engine/GlContext.h"

namespace engine {

namespace {

Application* gNewest = nullptr;

}  // namespace

Application::Application() {
    gNewest = this;
}

Application::~Application() {
    if (gNewest != this) return;
    gNewest = nullptr;
    // This runs at process exit, when the GL driver may already have shut down.
    GlContext::end();
    Director::shared().end();
}

Application* Application::current() {
    return gNewest;
}

}  // namespace engine
