/*
 * Exports videos with the real ffmpeg, or with a shell script placed before it in PATH, and checks
 * the popup, the journal, the files and the encoder process. An export passes through the popup's
 * percentage and ends with a shared file, a cancellation or a reported failure. wrapFfmpeg() has
 * to run before the app is made; its script leaves the process number that
 * isWrappedFfmpegRunning() reads.
 */
#include "tests/App/share/SharingApp.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Process.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

std::vector<std::string> states(SharingApp& app) {
    return app.journal().eventValues("share_video", "state");
}

/// Shares the video and expects the export to fail as a failed encoder does: reported, closed, and nothing published.
void expectFailedExport(SharingApp& app, double seconds) {
    app.journal().clear();
    app.shareVideo();
    // The assertion leaves just this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop as well.
    ASSERT_TRUE(app.stepUntil([&] { return !app.hasPopup(); }, seconds));
    EXPECT_THAT(app.journal().eventValues("internal_error", "source"), ElementsAre("share.video.updateOutput"));
    EXPECT_THAT(states(app), ElementsAre("failed"));
    EXPECT_THAT(app.journal().calls("shareVideo"), IsEmpty());
    EXPECT_THAT(SharingApp::filesIn(app.videoFolder()), IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(app.sharedFolder()));
}

int percent(const SharingApp& app) {
    // Works while the popup shows a number; std::stoi throws on a text such as "canceling...".
    return std::stoi(app.popupText("labelPercent"));
}

std::string probe(const std::string& video) {
    // With -count_frames, ffprobe decodes the video and counts what is really there, instead of
    // relying on the number in the file's header.
    Process ffprobe({"ffprobe", "-v", "error", "-count_frames", "-show_entries",
                     "stream=codec_name,width,height,pix_fmt,r_frame_rate,nb_read_frames", "-of", "csv=p=0", video});
    EXPECT_EQ(ffprobe.wait(), 0) << ffprobe.errors();
    return ffprobe.output();
}

FImage decodeFrame(const std::string& video, int index) {
    const std::string png = scratchFolder() + "/frame.png";
    // The comma in the expression is escaped, as it would otherwise begin a new filter. The scaler
    // flags ask for exact rounding and full colour resolution, which keeps the conversion to PNG
    // from shifting the colours under test.
    Process ffmpeg({"ffmpeg", "-v", "error", "-y", "-i", video, "-vf", "select=eq(n\\," + std::to_string(index) + ")",
                    "-frames:v", "1", "-sws_flags", "accurate_rnd+full_chroma_int", png});
    EXPECT_EQ(ffmpeg.wait(), 0) << ffmpeg.errors();
    FImage frame;
    EXPECT_TRUE(frame.load(png));
    return frame;
}

/// Puts a shell script in front of the real ffmpeg, which the script may still call. Before the app starts.
void wrapFfmpeg(const std::string& script) {
    const std::string folder = scratchFolder() + "/bin";
    const std::string path = std::getenv("PATH");
    // The script restores the old PATH, or its call of ffmpeg would find the script again and
    // never end. A program started with exec keeps the process number written here.
    writeFile(folder + "/ffmpeg", "#!/bin/sh\nPATH='" + path + "'\necho $$ >'" + folder + "/pid'\n" + script + "\n");
    std::filesystem::permissions(folder + "/ffmpeg", std::filesystem::perms::owner_all);
    setenv("PATH", (folder + ":" + path).c_str(), true);
}

bool isWrappedFfmpegRunning() {
    const std::string pid = std::to_string(std::stoi(readFile(scratchFolder() + "/bin/pid")));
    // One that has ended and that nobody has waited for has no program any more.
    std::error_code error;
    return !std::filesystem::read_symlink("/proc/" + pid + "/exe", error).empty();
}

void exportSomeFrames(SharingApp& app) {
    app.shareVideo();
    // At 10 percent the encoder is running and has work in hand, which makes ending it a real
    // interruption.
    ASSERT_TRUE(app.stepUntil([&] { return percent(app) >= 10; }));
}

}  // namespace

TEST(ShareVideo, CountsUpAndSharesTheColouringInItsOrder) {
    SharingApp app(3);
    app.shareVideo();
    std::vector<int> percents;
    const auto isOver = [&] {
        // Notes the percentage at each step while the popup is open. It closes after 99, so 100 is
        // never seen.
        if (app.hasPopup()) percents.push_back(percent(app));
        return !app.hasPopup();
    };
    ASSERT_TRUE(app.stepUntil(isOver, 120));
    EXPECT_TRUE(std::ranges::is_sorted(percents));
    EXPECT_EQ(percents.front(), 1);
    EXPECT_EQ(percents.back(), 99);

    const std::string video = app.videoFolder() + "Rubitint_7.mp4";
    EXPECT_THAT(states(app), ElementsAre("start"));
    const std::vector<Json::Value> calls = app.journal().calls("shareVideo");
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0][0].asString(), video);
    EXPECT_EQ(calls[0][1].asString(), "by Rubi Tint");
    EXPECT_THAT(SharingApp::filesIn(app.videoFolder()), ElementsAre("Rubitint_7.mp4"));
    // 300 frames at 30 per second are ten seconds.
    EXPECT_EQ(probe(video), "h264,512,358,yuv420p,30/1,300\n");

    // At frame 125 the first stripe is finished and the second has not yet reached the point that
    // is sampled.
    for (const auto& [index, stripesDone] : {std::pair{0, 0}, {125, 1}, {299, 3}}) {
        const FImage frame = decodeFrame(video, index);
        ASSERT_FALSE(frame.isEmpty());
        for (int stripe = 0; stripe < 3; ++stripe) {
            // A stripe of the video is about 358 / 3 = 119 rows high, so the rows 60, 179 and 298
            // lie in the middle of each. White gets a tolerance of 25 because the encoding loses
            // detail.
            EXPECT_THAT(SharingApp::colorAt(frame, 200, 60 + stripe * 119),
                        stripe < stripesDone ? SharingApp::IsStripe(stripe, 4) : IsColor(255, 255, 255, 25))
                << "stripe " << stripe << " of frame " << index;
        }
        // The watermark takes 15 % of the width.
        const auto isDark = [&](int x) { return SharingApp::colorAt(frame, x, 345).b < 120; };
        // 15 % of 512 is about 77, which puts the left edge near column 435, between the two
        // columns 432 and 438.
        EXPECT_TRUE(isDark(438) && !isDark(432) && !isDark(510)) << "frame " << index;
    }
}

TEST(ShareVideo, CancellingEndsTheEncoderAndKeepsAnEarlierVideo) {
    wrapFfmpeg("exec ffmpeg \"$@\"");
    SharingApp app;
    writeFile(app.videoFolder() + "Rubitint_7.mp4", "earlier");
    // The second round shows that a cancelled export does not stand in the way of the next.
    for (int attempt = 0; attempt < 2; ++attempt) {
        app.journal().clear();
        exportSomeFrames(app);
        ASSERT_TRUE(isWrappedFfmpegRunning());
        app.tap(app.popupPart("btnClose"));
        EXPECT_EQ(app.popupText("labelPercent"), "canceling...");
        ASSERT_TRUE(app.stepUntil([&] { return !app.hasPopup() && !isWrappedFfmpegRunning(); }));

        EXPECT_THAT(states(app), ElementsAre("canceling", "closing"));
        EXPECT_THAT(app.journal().calls("shareVideo"), IsEmpty());
    }
    // The earlier video is still the only file, so the cancelled exports left no partial one
    // beside it.
    EXPECT_THAT(SharingApp::filesIn(app.videoFolder()), ElementsAre("Rubitint_7.mp4"));
    EXPECT_EQ(readFile(app.videoFolder() + "Rubitint_7.mp4"), "earlier");
}

TEST(ShareVideo, LeavesNoProcessAndNoFileHoweverTheGameEnds) {
    wrapFfmpeg("exec ffmpeg \"$@\"");
    // In the first round the app is destroyed in the middle of the export; in the second the
    // process dies without running any destructor.
    for (const bool isKilled : {false, true}) {
        runInChild([&] {
            SharingApp app;
            exportSomeFrames(app);
            if (isKilled) crash();
        });
        // The encoder may outlive the game for a moment, so its end is awaited.
        EXPECT_TRUE(waitUntil([] { return !isWrappedFfmpegRunning(); }));
        EXPECT_THAT(SharingApp::filesIn(scratchFolder() + "/data/documents/video"), IsEmpty());
    }
}

TEST(ShareVideo, WithoutFfmpegThePlayerIsToldSo) {
    // The folder contains no ffmpeg, and nothing else is left in PATH.
    setenv("PATH", scratchFolder().c_str(), true);
    SharingApp app;
    app.expectInternalError("share.video.start");
    app.shareVideo();
    app.stepFor(0.5f);

    ASSERT_EQ(app.windows->windows().count, 2);
    EXPECT_THAT(app.popupText("label-message"), HasSubstr("Failed to process video."));
    EXPECT_THAT(app.journal().eventValues("error_ui", "source"), ElementsAre("share.video.start"));
    EXPECT_THAT(SharingApp::filesIn(app.videoFolder()), IsEmpty());
}

TEST(ShareVideo, AnEncoderThatFailsClosesThePopupAndIsNeverReportedAsDone) {
    // It takes every frame and writes something; or it is gone at once, and claims success.
    wrapFfmpeg("[ -e \"$0.gone\" ] && exit 0; cat >/dev/null; echo half; exit 1");
    SharingApp app;
    app.picture->upload(engine::PixelFormat::Rgba8888, 1, 100, nullptr, false);
    app.expectInternalError("share.video.updateOutput", 0);
    // The first round reads all frames, writes a few bytes and ends with status 1. The file
    // created after it makes the script of the second round leave at once with status 0.
    for (int attempt = 0; attempt < 2; ++attempt) {
        ASSERT_NO_FATAL_FAILURE(expectFailedExport(app, 60));
        writeFile(scratchFolder() + "/bin/ffmpeg.gone", "");
    }
}

TEST(ShareVideo, AVideoThatFfmpegCouldNotWriteWholeIsNeverShared) {
    // A limit on the file's size refuses the end of the video as a full disk does. ffmpeg then reports the error,
    // leaves a file without its index, and ends with status 0.
    const std::string cutShort = "trap '' XFSZ; ulimit -f 8; exec ffmpeg \"$@\"";
    const std::pair<const char*, std::string> cases[] = {
        {"cut short", cutShort},
        {"cut short, and nothing said", cutShort + " 2>/dev/null"},
        {"whole, but an error said", "ffmpeg \"$@\" && echo 'Error closing file /dev/stdout: Input/output error' >&2"},
    };
    // The case is read into the same shell, so it sees the same arguments and exec still keeps the
    // noted process number. Changing the case takes no more than a new file.
    wrapFfmpeg(". \"$0.case\"");
    SharingApp app;
    app.expectInternalError("share.video.updateOutput", 0);
    // The second case silences ffmpeg, so neither its status nor a message gives the cut away. The
    // third does without exec, as the shell must still be there to print the error after a whole
    // video.
    for (const auto& [what, script] : cases) {
        SCOPED_TRACE(what);
        writeFile(scratchFolder() + "/bin/ffmpeg.case", script);
        ASSERT_NO_FATAL_FAILURE(expectFailedExport(app, 120));
    }
}

TEST(ShareVideo, WhatFfmpegSaysBesideAWholeVideoLosesNothing) {
    // Both cases print to the error output while the video is fine. The loader merely complains
    // about a library it cannot preload and starts the program all the same.
    const std::pair<const char*, std::string> cases[] = {
        {"a wrapper's note", "echo 'using the ffmpeg of the system' >&2; exec ffmpeg \"$@\""},
        {"the loader's notice", "export LD_PRELOAD=librubitint-missing.so; exec ffmpeg \"$@\""},
    };
    wrapFfmpeg(". \"$0.case\"");
    SharingApp app;
    const std::string video = app.videoFolder() + "Rubitint_7.mp4";
    for (const auto& [what, script] : cases) {
        SCOPED_TRACE(what);
        writeFile(scratchFolder() + "/bin/ffmpeg.case", script);
        // Otherwise the video of the previous case could pass for this one.
        std::filesystem::remove(video);
        app.journal().clear();
        app.shareVideo();
        ASSERT_TRUE(app.stepUntil([&] { return !app.hasPopup(); }, 120));
        EXPECT_THAT(states(app), ElementsAre("start"));
        EXPECT_THAT(app.journal().calls("shareVideo"), SizeIs(1));
        EXPECT_EQ(probe(video), "h264,512,358,yuv420p,30/1,300\n");
    }
}

TEST(ShareVideo, AStalledEncoderHoldsUpNoFrameAndCanBeCancelled) {
    // Reads nothing, so the pipe to the encoder fills up. The game must keep stepping without
    // waiting for it.
    wrapFfmpeg("exec sleep 600");
    SharingApp app;
    app.shareVideo();
    app.step(100);
    EXPECT_LT(percent(app), 5);
    app.tap(app.popupPart("btnClose"));
    ASSERT_TRUE(app.stepUntil([&] { return !app.hasPopup() && !isWrappedFfmpegRunning(); }));
}
