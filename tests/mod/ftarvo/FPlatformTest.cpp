/*
 * Follows calls across the border between C++ and Java in both directions. Outbound calls are
 * checked against the journal, where each leaves a line with its name and arguments; answers are
 * checked by their return values. In the other direction Java's exports change app state at once,
 * while rewards and typed tags reach their listeners only when a frame runs. The Director,
 * AppUtils and the crash report are shared, so tests that use the app set up their own harness
 * first.
 */
#include "mod/ftarvo/FPlatform.h"

#include "App/services/AppInputTagEvent.h"
#include "App/services/AppUtils.h"
#include "App/services/ConsentLifeCycle.h"
#include "mod/core/FAssert.h"
#include "mod/engine/Director.h"
#include "mod/engine/Java.h"
#include "mod/ftarvo/AppHelperCall.h"
#include "mod/ftarvo/FCrashReport.h"
#include "tests/support/Harness.h"

using testing::ElementsAre;
using testing::EndsWith;

namespace {

using Android = FPlatformAndroid;

engine::EventDispatcher& dispatcher() {
    return engine::Director::shared().eventDispatcher();
}

}  // namespace

TEST(FPlatform, EveryOutboundCallReachesJavaWithItsArguments) {
    Harness app({.boot = Boot::EngineOnly});
    // The OnAssert case below reports 12#File#x#dir, so the harness is told to expect it.
    app.expectAssertion("12#File#");
    FHeap<unsigned char> picture;
    for (unsigned char byte : {'p', 'n', 'g'}) picture.add(byte);

    // Delays go in as seconds and come out as milliseconds: 30 days are 2,592,000,000, too many
    // for a 32-bit int. INT64_MAX seconds must be capped instead of overflowing, at the largest
    // whole number of seconds that fits as milliseconds. The arguments also change places on the
    // way. Entries without a lambda are functions that take no arguments.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {FPlatform::FBEventTutorialCompleted, R"("FBEventTutorialCompleted","args":[])"},
        {[] { FPlatform::FBEventLevelCompleted(4); }, R"("FBEventLevelCompleted","args":[4])"},
        {[] { FPlatform::shareVideo("/v.mp4", "by"); }, R"("shareVideo","args":["/v.mp4","by"])"},
        {FPlatform::showMediationDebugger, R"("showMediationDebugger","args":[])"},
        {[] { FPlatform::SetAdsConfig("a", "b", "c", "d", 1, 2, 3, 4, true, false); },
         R"("setAdsConfig","args":["a","b","c","d",1,2,3,4,true,false])"},
        {[] { FPlatform::AdsBannerShow(true); }, R"("AdsBannerShow","args":[true])"},
        {[] { FPlatform::AdsInterstitialEnable(false); }, R"("AdsInterstitialEnable","args":[false])"},
        {[] { FPlatform::AdsInterstitialShow("start"); }, R"("AdsInterstitialShow","args":["start"])"},
        {[] { FPlatform::AdsRewardedEnable(true); }, R"("AdsRewardedEnable","args":[true])"},
        {FPlatform::AdsRewardedIsReady, R"("AdsRewardedIsReady","args":[])"},
        {[] { FPlatform::AdsRewardedShow(""); }, R"("AdsRewardedShow","args":[""])"},
        {[] { FPlatform::OnAssert(FAssert("x", "dir/File", 12)); }, R"("OnAssert","args":["12#File#x#dir"])"},
        {[] { FPlatform::CopyToClipboard("\"😀\\\n"); }, R"("CopyToClipboard","args":["\"😀\\\u000a"])"},
        {Android::ClearNotifications, R"("clearNotifications","args":[])"},
        {[] { Android::ScheduleNotification(7, 30 * 86400, "a", "b", 3, "c"); },
         R"("scheduleNotification","args":[7,"a","b",2592000000,"c",3])"},
        {[] { Android::ScheduleNotification(7, INT64_MAX, "a", "b", 3, "c"); },
         R"("scheduleNotification","args":[7,"a","b",9223372036854775000,"c",3])"},
        {[] { Android::Feedback("to", "body"); }, R"("feedback","args":["to","Feedback","body"])"},
        {[] { Android::OpenURL("https://a.test"); }, R"("openUrl","args":["https://a.test"])"},
        {Android::RateApp, R"("rateApp","args":[])"},
        {[&] { Android::SharePicture(picture, "by"); }, R"("sharePicture","args":[{"bytes":3},"by"])"},
        {[] { Android::SharePictureFile("/p.png", "by"); }, R"("sharePicture","args":["/p.png","by"])"},
        {[] { Android::FBLogEvent("day"); }, R"("fbLogEvent","args":["day"])"},
        {[] { Android::SetUserId("me"); }, R"("setUserId","args":["me"])"},
        {[] { Android::LogEvent("bare", {}, {}, {}); }, R"("logEvent","args":["bare",{},false])"},
        {[] {
             // The string parameters come out sorted by key, followed by the integers and then the
             // doubles. 2^40 must not be cut to 32 bits.
             Android::LogEvent("full", {{"z", "1"}, {"y", "2"}}, {{"n", int64_t{1} << 40}}, {{"f", 0.1}});
         },
         R"("logEvent","args":["full",{"y":"2","z":"1","n":1099511627776,"f":0.1},false])"},
    };
    for (const auto& [call, line] : cases) {
        call();
        // The journal grows with each call, so it is read right after the call and only its last
        // line is compared.
        EXPECT_THAT(readFile(app.journal().path()), EndsWith("{\"call\":" + line + "}\n"));
    }
    // The crash report's key must have moved on to its final value, with no error recorded on the
    // way.
    EXPECT_EQ(FCrashReport::shared().customKey("LogEvent"), "done");
    EXPECT_EQ(FCrashReport::shared().customKey("LogEvent.error"), "");
}

TEST(FPlatform, TheDeviceAnswers) {
    // Set before the harness starts, so that the time zone is in place for the first question.
    // Kolkata is 5.5 hours ahead of UTC without summer time, which makes 19800 seconds.
    setenv("TZ", "Asia/Kolkata", 1);
    Harness app({.boot = Boot::EngineOnly});

    // The platform's paths come without the final slash that the harness's folders have.
    EXPECT_EQ(Android::GetPathDocuments() + "/", app.documentsFolder());
    EXPECT_EQ(Android::GetPathCache() + "/", app.cacheFolder());
    EXPECT_EQ(Android::GetAppVersion(), RUBITINT_VERSION);
    EXPECT_NE(Android::GetDeviceName(), "");
    EXPECT_GT(Android::GetOSAPIVer(), 0);
    EXPECT_EQ(Android::GetTimezoneOffset(), 19800);

    EXPECT_EQ(Android::GetLocalizedDay(2024, 2, 29), "Feb 29");
    // 2023 is not a leap year; a date that does not exist gives an empty string instead of rolling
    // over to March 1.
    EXPECT_EQ(Android::GetLocalizedDay(2023, 2, 29), "");
    EXPECT_EQ(Android::getLocalizedDayLong(2026, 12, 26), "December 26, 2026");
    // Months count from 1.
    EXPECT_EQ(Android::getLocalizedMonth(1), "January");
    EXPECT_EQ(Android::getFirstDayOfWeek(), 1);
}

TEST(FPlatform, AdvertsShowOnlyWhenThereAreSomeAndTheRewardComesWithTheNextFrame) {
    Harness app({.boot = Boot::EngineOnly});
    int rewards = 0;
    dispatcher().addListener("appShouldReward", app.scene(), [&](engine::Event&) { ++rewards; });
    // Without an advert the call must say so, so that the caller does not wait for one.
    EXPECT_FALSE(FPlatform::AdsInterstitialShow("start"));
    EXPECT_FALSE(FPlatform::AdsRewardedShow(""));

    app.setAdverts(true, true);
    EXPECT_TRUE(FPlatform::AdsInterstitialShow("start"));
    EXPECT_TRUE(FPlatform::AdsRewardedIsReady());
    EXPECT_TRUE(FPlatform::AdsRewardedShow(""));
    // The reward must not arrive inside the call that shows the advert. It comes while frames run,
    // and the second step shows that it is not repeated.
    EXPECT_EQ(rewards, 0);
    app.step(2);
    EXPECT_EQ(rewards, 1);
}

TEST(FPlatform, TheSafeAreaGoesBackToJavaInPixelsRoundedUp) {
    Harness app({.boot = Boot::EngineOnly, .scale = 2, .safeInsets = {10.2f, 20, 0, 44.5f}});
    // The order is left, bottom, right, top, on both sides of the border.
    const auto [left, bottom, right, top] = FPlatform::getSafeArea();
    EXPECT_THAT((std::vector{left, bottom, right, top}),
                testing::Pointwise(testing::FloatNear(0.001f), {10.2f, 20.0f, 0.0f, 44.5f}));

    JNIEnv* env = engine::java::environment();
    // The signature stands for no arguments and an int array as the result.
    jmethodID method = engine::java::findStaticMethod(env, Android::kAppHelperClass, "GetSafeArea", "()[I");
    jobject array = env->CallStaticObjectMethod(engine::java::findClass(env, Android::kAppHelperClass), method);
    // With an exception pending, the array could not be read, so this has to stop the test.
    ASSERT_FALSE(engine::java::clearException(env));
    jint pixels[4];
    env->GetIntArrayRegion(static_cast<jintArray>(array), 0, 4, pixels);
    // At scale 2 the insets are 20.4, 40, 0 and 89 pixels; 20.4 goes up to 21, so that nothing
    // slips under the edge.
    EXPECT_THAT(pixels, ElementsAre(21, 40, 0, 89));
}

TEST(FPlatform, TheExportsReachTheApp) {
    Harness app({.boot = Boot::EngineOnly, .scale = 1.5f, .tablet = true});
    EXPECT_EQ(engine::Director::shared().contentScaleFactor(), 1.5f);
    EXPECT_TRUE(AppUtils::shared->isPadLayout);
    // The two flags are separate: the device may be a tablet while the layout is not. The harness
    // had started with the tablet layout on.
    callAppHelper("SetIsPad", true, false);
    EXPECT_TRUE(AppUtils::shared->isPad);
    EXPECT_FALSE(AppUtils::shared->isPadLayout);

    EXPECT_TRUE(ConsentLifeCycle::instance.isConsented());
    app.setConsented(false);
    EXPECT_FALSE(ConsentLifeCycle::instance.isConsented());
    app.setBannerHeight(50);
    EXPECT_EQ(AppUtils::shared->bannerHeight, 50);

    // The app drops the one and has nothing to free for the other; Java would log an export that it cannot find.
    testing::internal::CaptureStderr();
    callAppHelper("onNavigationUrl", "rubitint://nav/library");
    callAppHelper("onTrimMemory");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(FPlatform, ATypedTagComesBackOnTheMainThread) {
    Harness app({.boot = Boot::EngineOnly});
    std::vector<std::string> typed;
    dispatcher().addListener("app_input_tag", app.scene(), [&](engine::Event& event) {
        // The cast is unchecked and relies on events of this name being AppInputTagEvent.
        typed.push_back(static_cast<AppInputTagEvent&>(event).text);
    });
    // The empty tag, sent with 0, clears the list: "stale" was added before it and must be gone,
    // while "cats" stays.
    for (const char* tag : {"stale", "", "cats"}) {
        engine::java::callStatic("q3z.TagInputDialog", "AddTag", int64_t{*tag ? 5 : 0}, tag);
    }
    engine::java::callStatic("q3z.TagInputDialog", "InputDialog");
    EXPECT_THAT(app.suggestedTags(), ElementsAre("cats"));

    app.typeTag("Cats 🐈");
    // Nothing may arrive before a frame has run, as the listener belongs to the main thread.
    EXPECT_THAT(typed, ElementsAre());
    app.step();
    EXPECT_THAT(typed, ElementsAre("Cats 🐈"));
}

TEST(FPlatform, TheCrashReportKeepsTheLatestLines) {
    // The loop includes kMaxLines and so writes one line too many, which pushes out "0". It also
    // displaces whatever earlier tests left in the shared report.
    for (size_t i = 0; i <= FCrashReport::kMaxLines; ++i) FPlatform::logToCrash(std::to_string(i));
    EXPECT_EQ(FCrashReport::shared().lines().size(), FCrashReport::kMaxLines);
    EXPECT_EQ(FCrashReport::shared().lines().front(), "1");
}
