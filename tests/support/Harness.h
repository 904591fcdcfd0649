#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "mod/engine/Geometry.h"
#include "tests/support/Journal.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/Screenshot.h"

class Activity;
class ContentServer;
enum class TouchAction;
namespace engine {
class Node;
class Scene;
}  // namespace engine

enum class Boot {
    /// The whole app, launched but before its first frame: step until the screen you want is there.
    App,
    /// The app's first scene is replaced by an empty one, which is running: no database, no asset catalogue.
    EngineOnly,
};

/// The device that a Harness pretends to be, and what it starts on it.
struct HarnessOptions {
    Boot boot = Boot::App;
    /// The screen in points, and its pixels to a point.
    engine::Size size{390, 844};
    float scale = 1;
    bool tablet = false;
    /// In points.
    engine::Insets safeInsets{};
    /// Whether consent is reported at the start.
    bool consented = true;
    /// Holds "documents" and "cache". The default is the same in a test and in its child processes.
    std::string dataFolder = scratchFolder() + "/data";
    /// Empty for the game's own assets.
    std::string assetFolder{};
    /// "HOST:PORT" of the content server, which must be made before the harness. Empty for the game's own pictures,
    /// served on loopback.
    std::string server{};
    /// False for a VM that is as quick as the player's.
    bool checksJni = true;
};

/// Stands where Android would: the real library, loaded by a real Java VM that checks every JNI call, drawing into
/// an offscreen GL surface. Time passes only in the frames that the test steps.
///
///     Harness app({.boot = Boot::EngineOnly, .size = {200, 100}});
///     app.scene().addChild(button);
///     app.tap(*button);
///     EXPECT_THAT(app.screenshot().at({10, 10}), IsColor(255, 0, 0));
///
/// The library starts once in a process, so a test makes at most one harness; ChildProcess.h has the way to a
/// restart. When the harness goes, an assertion, "internal_error" or JNI warning that was not expected fails the test.
/// Positions are the scene's: points from the bottom-left corner.
class Harness {
public:
    static constexpr float kFrameTime = 1.0f / 60;

    explicit Harness(const HarnessOptions& options = {});
    ~Harness();

    /// The harness of this process, or null.
    static Harness* current();

    /// The running scene.
    engine::Scene& scene() const;
    /// The directories that the library is given, with a closing "/".
    std::string documentsFolder() const;
    std::string cacheFolder() const;

    // Time

    void step(int frames = 1, float dt = kFrameTime);
    /// Steps frames of kFrameTime that add up to `seconds`.
    void stepFor(float seconds);
    /// Steps until `condition` holds, which also gives threads and downloads time. False when it still does not
    /// after `timeout` seconds on the real clock (more under a sanitizer).
    [[nodiscard]] bool stepUntil(const std::function<bool()>& condition, double timeout = 20);

    // Touches. Single events step no frame; gestures step one after each event.

    void touchDown(engine::Vec2 point, int finger = 0);
    void touchMove(engine::Vec2 point, int finger = 0);
    void touchUp(engine::Vec2 point, int finger = 0);
    void touchCancel(engine::Vec2 point, int finger = 0);

    void tap(engine::Vec2 point);
    void tap(const engine::Node& node) { tap(centreOf(node)); }
    /// One finger goes from `from` to `to` at an even speed and lifts, still moving, unless it first rests.
    void drag(engine::Vec2 from, engine::Vec2 to, float seconds = 0.25f, float restSeconds = 0);
    /// Two fingers to the left and right of `centre` go from one distance apart to another.
    void pinch(engine::Vec2 centre, float fromDistance, float toDistance, float seconds = 0.25f);

    static engine::Vec2 centreOf(const engine::Node& node);

    // What comes out

    /// The frame that was drawn last.
    Screenshot screenshot() const;
    /// Steps one frame, and answers it.
    Screenshot nextFrame();
    /// What the library has asked of the Android side.
    Journal& journal() { return _journal; }

    /// Says, before or after it happens, that at least one assertion has `fragment` in its code name
    /// ("line#file#message#directory"), and excuses all that do.
    void expectAssertion(std::string fragment = "") { _journal.expectAssertion(std::move(fragment)); }
    /// The same for the event "internal_error" with `source` in its source, and with `code` when that is given.
    void expectInternalError(std::string source, std::optional<int64_t> code = {}) {
        _journal.expectInternalError(std::move(source), code);
    }
    /// Fails the test for what was not expected, and for what was and has not come. The destructor calls it.
    void verify();

    // What the platform does. None of these steps a frame.

    void resize(engine::Size size);
    void setSafeInsets(const engine::Insets& points);
    void enterBackground();
    void enterForeground();
    void reportLowMemory();
    /// Destroys the GL context with everything in it, and makes a new one.
    void loseContext();
    void setConsented(bool consented);
    void setBannerHeight(int height);

    /// Whether the adverts show when asked to. At first neither does.
    void setAdverts(bool interstitial, bool rewardedVideo);
    bool isTagDialogOpen() const;
    /// What the tag dialog suggested when it was last opened.
    std::vector<std::string> suggestedTags() const;
    /// Confirms the open tag dialog. The text reaches the library with the next frame.
    void typeTag(const std::string& text);

    /// The Android side itself, for what is not wrapped above.
    Activity& activity() const;

private:
    struct Platform;
    struct Finger {
        int id;
        engine::Vec2 point;
    };

    void _announceSurface();
    void _touch(TouchAction action, const std::vector<Finger>& fingers);
    void _glide(const std::vector<Finger>& from, const std::vector<Finger>& to, float seconds, float restSeconds);
    int _toPixels(float points) const;

    HarnessOptions _options;
    Journal _journal;
    std::unique_ptr<ContentServer> _server;
    std::unique_ptr<Platform> _platform;
    double _clock = 0;
};
