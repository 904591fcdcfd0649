/*
 * Runs the library inside the test process on a pretended device, whose clock moves only in
 * step(). The constructor sets up the journal, perhaps a content server, then the activity with
 * its GL surface, and reports the screen, insets and consent before it announces the surface.
 * Touches and sizes arrive in points and go to the activity in pixels. Meanwhile journal entries
 * and JNI warnings gather, until verify() turns the unexpected ones into test failures.
 */
#include "tests/support/Harness.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

#include "desktop/android/Activity.h"
#include "desktop/android/HostError.h"
#include "desktop/server/ContentServer.h"
#include "mod/core/FUtils.h"
#include "mod/engine/Director.h"
#include "mod/engine/Java.h"
#include "tests/support/JniWarnings.h"
#include "tests/support/OffscreenSurface.h"

namespace {

constexpr char kScriptedDevice[] = "com.rubitint.test.ScriptedDevice";

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// Stretches the real-time limit of stepUntil(): the default 20 seconds become 120.
constexpr double kSlowdown = 6;
#else
constexpr double kSlowdown = 1;
#endif

// Not owned. It is set at the end of the constructor and cleared in the destructor, and crash()
// uses it to find the harness.
Harness* gCurrent = nullptr;

// Rounds to the nearest frame: 0.25 seconds are 15 frames, and less than half a frame is none.
int framesIn(float seconds) {
    return static_cast<int>(std::lround(seconds / Harness::kFrameTime));
}

ActivitySettings settingsFor(const HarnessOptions& options, const std::string& journal) {
    ActivitySettings settings = ActivitySettings::installedIn(RUBITINT_BUILD_DIR);
    settings.machine.classPath.push_back(RUBITINT_TEST_JAR);
    settings.machine.options = {"-Djava.awt.headless=true", "-Duser.language=en", "-Duser.country=US"};
    if (options.checksJni) settings.machine.options.push_back("-Xcheck:jni");
    // Stops the checker from watching the signal handlers, which a test's web server changes.
    settings.machine.options.push_back("-XX:+AllowUserSignalHandlers");
    settings.machine.print = JniWarnings::print;
    settings.deviceClass = kScriptedDevice;
    settings.documentsFolder = options.dataFolder + "/documents";
    settings.cacheFolder = options.dataFolder + "/cache";
    settings.shareFolder = options.dataFolder + "/shared";
    settings.journalFile = journal;
    if (!options.assetFolder.empty()) settings.assetFolder = options.assetFolder;
    // Folders that exist already are left as they are, so a restarted app finds its earlier data.
    std::filesystem::create_directories(settings.documentsFolder);
    std::filesystem::create_directories(settings.cacheFolder);
    return settings;
}

std::unique_ptr<ContentServer> startServerFor(const HarnessOptions& options) {
    // A server is needed only when the whole app runs on its own assets and the test names no
    // server. Otherwise the content host is routed to `options.server`, which may be empty.
    if (options.boot != Boot::App || !options.server.empty() || !options.assetFolder.empty()) return nullptr;
    return std::make_unique<ContentServer>(RUBITINT_BUILD_DIR "/share/content",
                                           ContentServer::Catalogue::WithDailyPictures);
}

Activity startActivity(const ActivitySettings& settings) {
    static bool started = false;
    // The flag is set before the activity is made, so a failed start cannot be tried again either.
    // A forked child inherits the flag, which is why children must be made before the parent's own
    // harness.
    if (std::exchange(started, true)) throw HostError("The library starts once in a process: run the tests with CTest");
    return Activity(settings);
}

}  // namespace

// The order of the members matters: the surface takes its format from the activity, and so is made
// after it and destroyed before it.
struct Harness::Platform {
    Platform(const ActivitySettings& settings, int width, int height)
        : activity(startActivity(settings)), surface(activity.surfaceFormat(), width, height) {}

    Activity activity;
    OffscreenSurface surface;
};

// The members are built in the order in which the class declares them: the journal comes before
// the platform, whose settings need its path. They go in reverse, so the server outlives the
// platform that talks to it. The process id in the journal's name keeps a parent and its children
// from sharing one file.
Harness::Harness(const HarnessOptions& options)
    : _options(options),
      _journal(scratchFolder() + "/journal-" + std::to_string(getpid())),
      _server(startServerFor(options)),
      _platform(std::make_unique<Platform>(settingsFor(options, _journal.path()), _toPixels(options.size.width),
                                           _toPixels(options.size.height))) {
    activity().routeHost(RUBITINT_CONTENT_HOST, _server ? _server->address() : options.server);
    activity().describeScreen(options.scale, options.tablet);
    setSafeInsets(options.safeInsets);
    if (options.consented) setConsented(true);
    _announceSurface();
    if (options.boot == Boot::EngineOnly) {
        engine::Director::shared().replaceScene(engine::create<engine::Scene>());
        // One frame sets the empty scene running. Clearing the journal then drops what start-up
        // recorded, so the test begins with an empty one.
        step();
        _journal.clear();
    }
    gCurrent = this;
}

Harness::~Harness() {
    // The checks come first, while the platform is still whole.
    verify();
    activity().surfaceDestroyed();
    gCurrent = nullptr;
}

Harness* Harness::current() {
    return gCurrent;
}

engine::Scene& Harness::scene() const {
    engine::Scene* scene = engine::Director::shared().runningScene();
    if (!scene) throw HostError("No scene runs before the first frame");
    return *scene;
}

std::string Harness::documentsFolder() const {
    return _options.dataFolder + "/documents/";
}

std::string Harness::cacheFolder() const {
    return _options.dataFolder + "/cache/";
}

void Harness::step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) {
        // The clock moves before the frame is drawn, so touches sent after a step carry that
        // frame's time.
        _clock += dt;
        activity().frame(dt);
        _platform->surface.present();
    }
}

void Harness::stepFor(float seconds) {
    step(framesIn(seconds));
}

bool Harness::stepUntil(const std::function<bool()>& condition, double timeout) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration<double>(timeout * kSlowdown);
    // The condition is tested before the first step and again before giving up, so one that holds
    // already costs no frame.
    while (!condition()) {
        if (Clock::now() > deadline) return false;
        step();
        // Frames that draw little would otherwise race through minutes of game time while a thread works.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

void Harness::touchDown(engine::Vec2 point, int finger) {
    _touch(TouchAction::Begin, {{finger, point}});
}

void Harness::touchMove(engine::Vec2 point, int finger) {
    _touch(TouchAction::Move, {{finger, point}});
}

void Harness::touchUp(engine::Vec2 point, int finger) {
    _touch(TouchAction::End, {{finger, point}});
}

void Harness::touchCancel(engine::Vec2 point, int finger) {
    _touch(TouchAction::Cancel, {{finger, point}});
}

void Harness::tap(engine::Vec2 point) {
    // With no time to move in, this is a touch down, a frame, a touch up and another frame.
    _glide({{0, point}}, {{0, point}}, 0, 0);
}

void Harness::drag(engine::Vec2 from, engine::Vec2 to, float seconds, float restSeconds) {
    // At least one frame long, so that a drag of 0 seconds still sends a move to its end point.
    _glide({{0, from}}, {{0, to}}, std::max(seconds, kFrameTime), restSeconds);
}

void Harness::pinch(engine::Vec2 centre, float fromDistance, float toDistance, float seconds) {
    const auto fingersApart = [centre](float distance) {
        // Half the distance goes to each side: 100 around (200, 300) puts the fingers at (150,
        // 300) and (250, 300).
        const engine::Vec2 half(distance / 2, 0);
        return std::vector<Finger>{{0, centre - half}, {1, centre + half}};
    };
    _glide(fingersApart(fromDistance), fingersApart(toDistance), std::max(seconds, kFrameTime), 0);
}

engine::Vec2 Harness::centreOf(const engine::Node& node) {
    return node.toWorldSpace({node.contentSize().width / 2, node.contentSize().height / 2});
}

Screenshot Harness::screenshot() const {
    return {_toPixels(_options.size.width), _toPixels(_options.size.height), _options.scale};
}

Screenshot Harness::nextFrame() {
    step();
    return screenshot();
}

void Harness::verify() {
    _journal.verify();
    // take() empties the list, so a second verify() does not report the same warnings again.
    for (const std::string& warning : JniWarnings::take()) ADD_FAILURE() << warning;
}

void Harness::resize(engine::Size size) {
    // Stored first, because the touches and screenshots that follow convert with this size.
    _options.size = size;
    _platform->surface.resize(_toPixels(size.width), _toPixels(size.height));
    activity().surfaceResized(_toPixels(size.width), _toPixels(size.height));
}

void Harness::setSafeInsets(const engine::Insets& points) {
    const float scale = _options.scale;
    activity().setSafeInsets(points.left * scale, points.bottom * scale, points.right * scale, points.top * scale);
}

void Harness::enterBackground() {
    activity().pause();
}

void Harness::enterForeground() {
    activity().resume();
}

void Harness::reportLowMemory() {
    activity().reportLowMemory();
}

void Harness::loseContext() {
    // The library hears of the loss while the old context still exists, and of the new surface
    // only once the new context is there.
    activity().surfaceDestroyed();
    _platform->surface.replaceContext();
    _announceSurface();
}

void Harness::setConsented(bool consented) {
    activity().reportConsent(consented);
}

void Harness::setBannerHeight(int height) {
    engine::java::callStatic("com.FHelperUtils.AppHelper", "nativeSetBannerHeight", height);
}

void Harness::setAdverts(bool interstitial, bool rewardedVideo) {
    engine::java::callStatic(kScriptedDevice, "setAdverts", interstitial, rewardedVideo);
}

bool Harness::isTagDialogOpen() const {
    return engine::java::callStatic<bool>(kScriptedDevice, "isTagDialogOpen");
}

std::vector<std::string> Harness::suggestedTags() const {
    std::vector<std::string> tags;
    FUtils::split(engine::java::callStatic<std::string>(kScriptedDevice, "suggestedTags"), "\n", tags);
    return tags;
}

void Harness::typeTag(const std::string& text) {
    // A failed ASSERT returns from this method, so nothing is typed when no dialog is open.
    ASSERT_TRUE(isTagDialogOpen());
    engine::java::callStatic(kScriptedDevice, "typeTag", text);
}

Activity& Harness::activity() const {
    return _platform->activity;
}

void Harness::_announceSurface() {
    activity().surfaceCreated(_toPixels(_options.size.width), _toPixels(_options.size.height));
}

void Harness::_touch(TouchAction action, const std::vector<Finger>& fingers) {
    // Scene points count from the bottom and touch pixels from the top. With a height of 844 and a
    // scale of 2, the point (10, 20) becomes the pixel (20, 1648).
    const float top = static_cast<float>(_toPixels(_options.size.height));
    std::vector<TouchPoint> points;
    for (const auto& [id, point] : fingers) {
        points.push_back({id, point.x * _options.scale, top - point.y * _options.scale});
    }
    activity().touches(action, points, _clock);
}

// Shared by taps, drags and pinches. `from` and `to` must list the same fingers in the same order,
// because they are paired by index.
void Harness::_glide(const std::vector<Finger>& from, const std::vector<Finger>& to, float seconds, float restSeconds) {
    _touch(TouchAction::Begin, from);
    step();
    const int moves = framesIn(seconds);
    for (int move = 1; move <= moves; ++move) {
        // Each move is worked out afresh from the start, so rounding errors do not add up. The
        // last has a `way` of 1 and lands on `to`.
        std::vector<Finger> fingers = from;
        const float way = static_cast<float>(move) / static_cast<float>(moves);
        for (size_t i = 0; i < fingers.size(); ++i) fingers[i].point += (to[i].point - from[i].point) * way;
        _touch(TouchAction::Move, fingers);
        step();
    }
    // The rest is frames without events. The move after it repeats the end point at a later time,
    // so the finger lifts standing still.
    if (restSeconds > 0) {
        stepFor(restSeconds);
        _touch(TouchAction::Move, to);
    }
    _touch(TouchAction::End, to);
    step();
}

// Rounds to the nearest pixel, with halves going up: 333 points at a scale of 1.5 are 500 pixels.
int Harness::_toPixels(float points) const {
    return static_cast<int>(std::lround(points * _options.scale));
}
