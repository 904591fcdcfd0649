/*
 * Checks the app from its first frame to its exit: the order of the launch steps, going to the
 * background and back, the loss of the renderer, callbacks that wait for consent, and leaving
 * while downloads run. Most cases create a Harness without consent, which holds the app on its
 * first screen, and advance it with step(). Progress is then read from the journal, the window
 * manager or the settings. The consent case needs no app, and the exit case runs its app in a
 * child process so that the exit can be timed.
 */
#include <arpa/inet.h>
#include <poll.h>

#include <thread>

#include "App/services/ConsentLifeCycle.h"
#include "App/services/DownloadManager.h"
#include "App/services/IconTextureManager.h"
#include "App/widgets/TransitionSceneAnimation.h"
#include "mod/FEPlayer/FEPlayer.h"
#include "mod/engine/Director.h"
#include "mod/ftarvo/FScene.h"
#include "mod/ftarvo/FTransitionScene.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/HubFixture.h"
#include "tests/support/Json.h"

namespace {

/// Without consent the app stays on its first screen.
HarnessOptions withoutConsent() {
    return {.consented = false};
}

// The cast to a reference throws if the current scene is not an FScene, so a wrong scene ends the
// test at once.
FWindowsManager& windowsOf(Harness& app) {
    return dynamic_cast<FScene&>(app.scene()).windowsManager;
}

class ListeningWindow : public FWindow, public AppUtils::IApplicationListener {
public:
    static ListeningWindow& open(Harness& app) {
        auto* window = engine::create<engine::Node>()->fRequireComponent<ListeningWindow>();
        windowsOf(app).open(window, false);
        return *window;
    }

    void applicationMemoryWarning() override { heard.push_back("memory"); }
    void onEnterForeground() override { heard.push_back("foreground"); }

    std::vector<std::string> heard;
};

TEST(StartUp, LogsItsStepsInOrderAndOpensTheGateBeforeTheLast) {
    Harness app(withoutConsent());
    app.enterBackground();
    app.enterForeground();
    EXPECT_EQ(AppUtils::shared->backgroundStamp, 0);
    std::string lastStepAtGate;
    // The inner callback is added while the gate is already running the outer one, and it must
    // still be called. It notes the last step logged at that moment: "launch.140" means the gate
    // opens before "launch.150" is logged.
    AppUtils::shared->startupGate.callAfter([&] {
        AppUtils::shared->startupGate.callAfter(
            [&] { lastStepAtGate = app.journal().eventValues("app_state", "state").back(); });
    });

    app.step(3);
    EXPECT_EQ(app.journal().eventNames().front(), "app_session");
    EXPECT_THAT(app.journal().eventValues("app_session", "type"), ElementsAre("launch"));
    EXPECT_THAT(app.journal().eventValues("app_state", "state"),
                ElementsAre("launch.110", "launch.120", "launch.130", "launch.140", "launch.150", "launch.60"));
    EXPECT_EQ(lastStepAtGate, "launch.140");
    EXPECT_EQ(windowsOf(app).windows().count, 1);
}

TEST(StartUp, ABadCatalogueEntryIsReportedAndTheOthersAreCreated) {
    HarnessOptions options = withoutConsent();
    // The case changes the catalogue, so it works on a copy of the assets.
    options.assetFolder = scratchFolder() + "/assets";
    std::filesystem::copy(RUBITINT_BUILD_DIR "/share/assets", options.assetFolder,
                          std::filesystem::copy_options::recursive);
    const std::string path = options.assetFolder + "/fassets/description";
    Json::Value catalogue = json(readFile(path));
    // Two bad entries, a number and an unknown class type, stand before a good one. Finding "last"
    // afterwards shows that loading went on past both.
    const Json::Value added = json(R"([7, {"classtype": "unknown"}, {"guid": "last", "classtype": "prefab"}])");
    for (const Json::Value& entry : added) catalogue["assets"].append(entry);
    writeFile(path, FJson::write(catalogue));

    Harness app(options);
    app.expectAssertion("50#LaunchScene#asset#App");
    app.step(2);
    EXPECT_NE(FEPlayer::shared.getAssetByGUID("last", false), nullptr);
}

TEST(StartUp, WindowsHearOfLowMemoryAndOfTheReturnAndALongAbsenceIsLogged) {
    Harness app(withoutConsent());
    app.step(2);
    const ListeningWindow& window = ListeningWindow::open(app);
    app.reportLowMemory();
    app.step();

    // The limit is 18,000 seconds, or five hours. The shorter absence stays 10 seconds below it,
    // so the time the test itself takes cannot push it over.
    for (const auto& [secondsAway, expectedEvents] : {std::pair{17'990, 0u}, {18'000, 1u}}) {
        app.journal().clear();
        app.enterBackground();
        EXPECT_FALSE(engine::Director::shared().isAnimating());
        // Moving the stamp back makes the absence look that long without waiting.
        AppUtils::shared->backgroundStamp -= secondsAway;
        app.enterForeground();
        EXPECT_EQ(app.journal().eventValues("app_session", "type"),
                  std::vector<std::string>(expectedEvents, "foreground"));
    }
    // The window hears of both returns, although only the longer absence was logged.
    EXPECT_THAT(window.heard, ElementsAre("memory", "foreground", "foreground"));
}

TEST(StartUp, ALostRendererStartsOverFromTheFirstScreenAndCleansUpOnce) {
    Harness app(withoutConsent());
    app.step(2);
    ListeningWindow::open(app);
    SQL::DataBase& database = AppUtils::shared->database;
    const auto markGameUnfinished = [&] { runSql(database, "INSERT OR REPLACE INTO settings VALUES ('asavepid', 4)"); };
    const auto unfinishedGame = [&] { return selectAll(database, "value FROM settings WHERE key = 'asavepid'").at(0); };

    markGameUnfinished();
    app.journal().clear();
    // The journal must then hold "app_recreated" alone, without launch steps. The listening window
    // is gone with the old scene, and the clean-up has reset the unfinished game to 0.
    app.loseContext();
    app.step(2);
    EXPECT_THAT(app.journal().eventNames(), ElementsAre("app_recreated"));
    EXPECT_EQ(windowsOf(app).windows().count, 1);
    EXPECT_EQ(unfinishedGame(), "0");

    markGameUnfinished();
    // An ordinary change of scene must not repeat that clean-up, so the game marked again keeps
    // its 4.
    engine::Director::shared().replaceScene(FScene::create());
    app.step(2);
    EXPECT_EQ(unfinishedGame(), "4");
}

TEST(StartUp, ARendererLostBehindAnAdvertEndsTheChangeOfScene) {
    Harness app(withoutConsent());
    app.step(2);
    bool isAdvertShown = false;
    bool wasLoaded = false;
    FTransitionScene::changeScene<FWindow>(
        windowsOf(app), new TransitionSceneAnimation, [&](FWindow&) { return wasLoaded = true; }, {},
        [&] { return isAdvertShown = true; });
    ASSERT_TRUE(app.stepUntil([&] { return isAdvertShown; }));

    // The scene change is still waiting behind the advert here. Its loading callback must not run
    // once the first screen is back.
    app.loseContext();
    app.step(2);
    EXPECT_FALSE(wasLoaded) << "the clean-up would empty the saves of a game that has just begun";
    EXPECT_EQ(windowsOf(app).windows().count, 1);
}

TEST(ConsentThreads, WhatWaitsForConsentRunsOnceWhicheverThreadBringsIt) {
    ConsentLifeCycle consent;
    std::atomic<int> calls = 0;
    consent.callAfterConsented([&] { ++calls; });
    EXPECT_EQ(calls, 0);
    std::thread androidSide([&] { consent.onConsented(); });
    // Callbacks are added while the other thread gives consent, so one may arrive before, during
    // or after that moment. With the one added earlier, 1 + 999 = 1000 calls are expected: a lost
    // or doubled one changes the sum.
    for (int i = 1; i < 1000; ++i) consent.callAfterConsented([&] { ++calls; });
    androidSide.join();
    EXPECT_EQ(calls, 1000);

    // After the reset, new callbacks wait again. The next consent runs just the one added since,
    // which gives 1001 and not a repeat of the earlier ones.
    consent.onResetConsented();
    consent.callAfterConsented([&] { ++calls; });
    EXPECT_EQ(calls, 1000);
    consent.onConsented();
    EXPECT_EQ(calls, 1001);
}

/// A port on the loopback interface that takes connections and never answers.
struct SilentServer {
    SilentServer() {
        // Port 0 lets the system pick a free port, and getsockname() below reads back which one it
        // was.
        sockaddr_in local{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t size = sizeof local;
        auto* generic = reinterpret_cast<sockaddr*>(&local);
        EXPECT_TRUE(bind(watch.fd, generic, size) == 0 && listen(watch.fd, 8) == 0 &&
                    getsockname(watch.fd, generic, &size) == 0);
        address = "127.0.0.1:" + std::to_string(ntohs(local.sin_port));
    }
    ~SilentServer() { close(watch.fd); }

    // A listening socket becomes readable when a connection is waiting. The time-out of 0 makes
    // poll() return at once, so this can be asked between the app's steps.
    bool hasCaller() { return poll(&watch, 1, 0) > 0; }

    pollfd watch{socket(AF_INET, SOCK_STREAM, 0), POLLIN, 0};
    std::string address;
};

TEST(ExitThreads, DoesNotWaitForDownloadsAndIconsInFlight) {
    SilentServer server;
    const std::string exitMark = scratchFolder() + "/exiting";
    runInChild([&] {
        Harness app(withoutConsent());
        app.step(2);
        AppUtils& hub = *AppUtils::shared;
        engine::HttpClient::route("silent.test", server.address);
        for (int i = 1; i <= 5; ++i) {
            for (DownloadManager* downloads : {hub.memoryDownloads.get(), hub.fileDownloads.get()}) {
                const auto download = downloads->get<DownloadTask>(std::to_string(i), 0, Url("http://silent.test/"));
                downloads->allow(download->task(), true);
            }
        }
        // At least one download has to be connected before the exit, or there would be nothing in
        // flight to wait for.
        ASSERT_TRUE(app.stepUntil([&] { return server.hasCaller(); }));
        for (int pid = 1; pid <= 5; ++pid) {
            const IconUrl url = IconUrl::installed(pid);
            hub.icons->allow(hub.icons->get<IconTextureTask>(url.assid(), 0, url)->task(), true);
        }
        writeFile(exitMark, "");
    });
    // The mark is written as the last act before the child leaves its function, so its time of
    // writing is the start of the exit, and runInChild() has returned by now.
    const auto exitTook = std::filesystem::file_time_type::clock::now() - std::filesystem::last_write_time(exitMark);
    EXPECT_LT(exitTook, std::chrono::seconds(8)) << "the exit waited for the downloads' time-out";
}

}  // namespace
