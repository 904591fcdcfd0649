/*
 * Passes the platform's events on to the Director and the Application. One flag tells the first
 * surface from later ones, and another drops a repeated pause or resume. surfaceCreated starts the
 * GL generation before anything else uses it, and surfaceDestroyed ends it last.
 */
#include "mod/engine/Lifecycle.h"

#include "mod/engine/Application.h"
#include "mod/engine/Director.h"

namespace engine::lifecycle {

namespace {

bool gIsLaunched = false;
bool gIsPaused = false;

/// A platform may tell of the fingers' end later or never, and may end the process meanwhile.
void cancelTouches() {
    if (View* view = Director::shared().view()) view->cancelTouches();
}

}  // namespace

ContextAttributes contextAttributes() {
    return Application::current() ? Application::current()->contextAttributes() : ContextAttributes{};
}

bool surfaceCreated(int width, int height) {
    GlContext::begin();
    surfaceResized(width, height);
    // The flag is set before launch() runs, so only the first surface launches; later ones go on
    // to the reload.
    if (!std::exchange(gIsLaunched, true)) return Application::current() && Application::current()->launch();

    // Reloading comes before the event, so its listeners run after it.
    Director::shared().textureCache().reload();
    Director::shared().eventDispatcher().dispatch(kEventRendererRecreated);
    return true;
}

void surfaceResized(int width, int height) {
    // An empty surface is ignored, and the director keeps its last size.
    if (width > 0 && height > 0) Director::shared().setSurfaceSize(width, height);
}

void surfaceDestroyed() {
    cancelTouches();
    GlContext::end();
}

bool frame(float dt) {
    return Director::shared().frame(dt);
}

void pause() {
    cancelTouches();
    if (!std::exchange(gIsPaused, true) && Application::current()) Application::current()->enterBackground();
}

void resume() {
    if (std::exchange(gIsPaused, false) && Application::current()) Application::current()->enterForeground();
}

void touches(TouchPhase phase, std::span<const TouchSample> samples) {
    if (View* view = Director::shared().view()) view->handleTouches(phase, samples);
}

}  // namespace engine::lifecycle
