/*
 * Measures the game's screens within this process: loading a picture, drawing frames, and the
 * memory that stays after picture upon picture. For the times, the subject and its reference take
 * turns in one loop, and the figure is the ratio of their medians. Memory growth has no reference
 * and comes from a fitted line instead.
 */
#include <GLES2/gl2.h>
#include <unistd.h>

#include "App/widgets/TransitionSceneAnimation.h"
#include "bench/Rows.h"
#include "bench/Samples.h"
#include "bench/Stage.h"
#include "mod/ftarvo/FTransitionScene.h"
#include "mod/ftarvocore/FTarvo.h"

namespace {

using enum Samples::Unit;

const std::vector<GameCanvas::Pixel> kScribble{{40, 40}, {470, 120}, {40, 200}, {470, 280}, {40, 360}, {470, 470}};

/// Changes to the painting screen, and answers the seconds of its load().
double timeLoad(Harness& app, Installed picture) {
    double seconds = 0;
    // It writes to a local by reference, so it must have run before timeLoad returns.
    const auto loader = [&](GameScene& game) {
        // Finishes work that the last screen left queued, which would otherwise count towards the
        // load. The glFinish inside the timed part makes the uploads count in full.
        glFinish();
        seconds = secondsOf([&] {
            require(game.load(picture.pid, picture.spid, false, "bench"), "the picture to load");
            glFinish();
        });
        return true;
    };
    FTransitionScene::changeScene<GameScene>(*waitForScreen(app)->pWindowsManager, new TransitionSceneAnimation,
                                             loader);
    waitForScreen(app);
    return seconds;
}

double timeDecodeAndUpload(const Container& picture) {
    // Images and textures live outside the timed part, so that freeing them is not measured.
    struct Decoded {
        FImage image;
        FObjectWrapper<engine::Texture> texture;
    } colors, plane;
    const auto load = [](const std::string& png, Decoded& decoded) {
        decoded.image.load(reinterpret_cast<const uint8_t*>(png.data()), std::ssize(png), FImage::PNG());
        decoded.texture = FTarvo::createTexture(decoded.image, false);
    };
    glFinish();
    return secondsOf([&] {
        load(picture.mainImage.bytes, colors);
        load(picture.plane.bytes, plane);
        glFinish();
    });
}

/// The median frame of the running screen over the median of the quad.
double frameOverQuad(Stage& stage, const std::string& screen) {
    // An odd number has a true middle value, here the 51st of the sorted frames.
    constexpr int kFrames = 101;
    Samples frames("frame of " + screen, Milliseconds);
    Samples reference("quad with four textures", Milliseconds);
    for (int i = 0; i < kFrames; ++i) {
        frames.add(stage.timeFrame());
        reference.add(stage.quad().time());
    }
    // Reported in a statement of its own, because the operands of a division have no fixed order
    // and the two lines could print either way round.
    const double frame = frames.report();
    return frame / reference.report();
}

}  // namespace

void measureOpen(Stage& stage, Figures& figures) {
    constexpr int kRounds = 9;
    Samples loads("GameScene::load of a begun picture", Milliseconds);
    Samples reference("decoding and uploading its two images", Milliseconds);
    for (int round = 0; round < kRounds; ++round) {
        loads.add(timeLoad(stage.app(), stage.picture()));
        GamePlayer player(stage.app());
        // Comes after the timed load and serves the next round, which is to load a picture that
        // has been begun.
        player.rub(kScribble);
        player.leave();
        reference.add(timeDecodeAndUpload(stage.content().picture()));
    }
    const double load = loads.report();
    figures.open = load / reference.report();
}

void measureFrame(Stage& stage, Figures& figures) {
    constexpr int kPictures = 100;
    GamePlayer player = stage.open(stage.picture());
    player.rub(kScribble);
    // Has to be taken before leave(), while the painting screen is still up.
    const double painting = frameOverQuad(stage, "the painting screen");
    player.leave();

    stage.content().publish(kPictures);
    stage.openAllLibrary();
    stage.waitForIcons();
    // The higher ratio counts, so a gain on the faster screen does not show in the figure.
    figures.frame = std::max(painting, frameOverQuad(stage, "the library"));
}

void measureMemoryGrowth(Stage& stage, Figures& figures) {
    constexpr int kEarly = 5;
    constexpr int kLate = 50;
    Trend resident("resident gained a picture, 5th to 50th", Mebibytes);
    // As many new ids as visits, so no picture is opened twice.
    const std::vector<int64_t> pictures = stage.content().publishPlayable(kLate);
    stage.openAllLibrary();
    for (int visit = 1; visit <= kLate; ++visit) {
        GamePlayer player = stage.play(pictures[visit - 1]);
        player.rub(kScribble);
        player.leave();
        // Icons still loading would make the reading depend on how far they had come.
        stage.waitForIcons();
        // The first four visits are left out, as what is set up once would look like growth.
        // Visits 5 to 50 give 46 values.
        if (visit >= kEarly) resident.add(memoryOf(getpid(), "VmRSS"));
    }
    // The slope is per picture, and 46 values span 45 steps: 0.2 MiB a picture would make 9 MiB.
    figures.memoryGrowth = resident.report() * (kLate - kEarly);
}
