#pragma once

#include <span>
#include <string>

#include "desktop/android/JavaMachine.h"

/// Where an Activity finds the game, and where the game keeps its files.
struct ActivitySettings {
    /// The library, the jar and the assets as the build lays them out under `root`.
    static ActivitySettings installedIn(const std::string& root);

    JavaMachine::Settings machine;
    std::string library;
    std::string assetFolder;
    /// Both must exist.
    std::string documentsFolder;
    std::string cacheFolder;
    /// Where shared pictures and videos are copied. Empty for the user's own folders.
    std::string shareFolder;
    /// Empty for no journal.
    std::string journalFile;
    /// The Java class that reaches the clipboard, the browser and the dialogs.
    std::string deviceClass = "com.rubitint.desktop.DesktopDevice";
};

/// The bits of a pixel that the library wants of its GL surface.
struct SurfaceFormat {
    int red, green, blue, alpha, depth, stencil, samples;
};

enum class TouchAction { Begin, Move, End, Cancel };

/// A finger, in pixels from the surface's top-left corner.
struct TouchPoint {
    int id;
    float x;
    float y;
};

/// Does for the library what an Android activity would: has a Java VM load it, and tells it of the screen, the
/// fingers and the life cycle through its native methods. The desktop window and the test harness each drive one.
///
/// One for each process, on the main thread only. Failures are thrown as HostError.
class Activity {
public:
    explicit Activity(const ActivitySettings& settings);

    SurfaceFormat surfaceFormat();
    /// `scale` is the number of pixels to a point.
    void describeScreen(float scale, bool tablet);
    /// In pixels.
    void setSafeInsets(float left, float bottom, float right, float top);
    void reportConsent(bool consented);
    void reportLowMemory();
    /// As a resolver would: the library's web requests for `host` go to `address` ("HOST:PORT") unless it is empty.
    void routeHost(const std::string& host, const std::string& address);

    /// A new GL context is current, on a surface of this many pixels. The first one launches the game.
    void surfaceCreated(int width, int height);
    void surfaceResized(int width, int height);
    void surfaceDestroyed();

    /// Runs what Java has posted to the main thread, and then one frame. True when there is a new picture to show.
    bool frame(float dt);
    /// The seconds from one frame to the next that the library asks for.
    float frameInterval();

    void pause();
    void resume();

    /// `time` is in seconds on any steady clock.
    void touches(TouchAction action, std::span<const TouchPoint> points, double time);

private:
    JavaMachine _java;
    jclass _engine;
    jclass _appHelper;
    jclass _mainThread;
};
