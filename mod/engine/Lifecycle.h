#pragma once

#include <jni.h>

#include <span>

#include "mod/engine/View.h"

/// Defined by the application. Called once when the library is loaded; makes the engine::Application.
extern "C" int NativeStartHook(JNIEnv* env);
/// Defined by the application. Frames are skipped for as long as it answers non-zero.
extern "C" int AdsShouldPauseRender();

/// What the platform tells the engine, always on the main thread. The asset folder (AssetFiles.h), the scale factor,
/// the safe insets and the frame interval are the director's own settings.
namespace engine::lifecycle {

/// What the application wants of the surface.
ContextAttributes contextAttributes();

/// A new GL context is current, on a surface of this many pixels. The first time, the application is launched;
/// later, what can be rebuilt is, and kEventRendererRecreated is raised. False when the launch fails.
bool surfaceCreated(int width, int height);
void surfaceResized(int width, int height);
/// The context is about to go. The engine cancels the touches, and then calls no GL until the next surfaceCreated.
void surfaceDestroyed();

/// One turn of the main loop, `dt` seconds after the last. True when there is a new picture to show.
bool frame(float dt);

/// The application goes to the background, which cancels the touches, or comes back. Saying the same twice does
/// nothing.
void pause();
void resume();

void touches(TouchPhase phase, std::span<const TouchSample> samples);

}  // namespace engine::lifecycle
