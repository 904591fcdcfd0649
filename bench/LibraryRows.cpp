#include <sched.h>

#include "App/library/LibraryScene.h"
#include "App/library/ReturnUrl.h"
#include "bench/Rows.h"
#include "bench/Samples.h"
#include "bench/Stage.h"
#include "mod/FEPlayer/FJson.h"
#include "mod/ftarvo/layout/FLayoutRoot.h"

namespace {

using enum Samples::Unit;

constexpr int kFew = 100;
constexpr int kMany = 10000;
constexpr int kColumns = 2;

/// Keeps the calling thread on the core that it runs on, for as long as it lives.
class CoreHold {
public:
    CoreHold() {
        require(sched_getaffinity(0, sizeof _allowed, &_allowed) == 0, "the cores that this thread may run on");
        cpu_set_t here;
        CPU_ZERO(&here);
        CPU_SET(sched_getcpu(), &here);
        require(sched_setaffinity(0, sizeof here, &here) == 0, "to keep this thread on its core");
    }
    ~CoreHold() { sched_setaffinity(0, sizeof _allowed, &_allowed); }
    CoreHold(const CoreHold&) = delete;
    CoreHold& operator=(const CoreHold&) = delete;

private:
    cpu_set_t _allowed;
};

FScrollCtrl& gridOf(Stage& stage, int pictures) {
    FScrollCtrl* grid = stage.shownGrid();
    require(grid && grid->items().count >= pictures / kColumns, "a grid of " + std::to_string(pictures) + " pictures");
    return *grid;
}

/// Brings every row before the last kFew pictures into view, as flinging there would, but without the minutes of
/// frames.
void skimToLastPictures(FScrollCtrl& grid, int pictures) {
    const double target = grid.contentLength() * (pictures - kFew) / pictures;
    while (grid.scrollPosition() < target) {
        grid.scrollToPosition(std::min(grid.scrollPosition() + grid.viewLength(), target), false);
        engine::drainAutoreleasePool();
    }
}

/// The median frame of flinging through the last kFew pictures of a new catalogue, over the median of the quad.
double flingOverQuad(Stage& stage, int pictures) {
    constexpr engine::Vec2 kFlickFrom{195, 300};
    constexpr engine::Vec2 kFlickTo{195, 550};
    constexpr float kFlickSeconds = 0.07f;
    constexpr int kFramesBetweenFlicks = 30;
    Samples frames("frame of a fling, " + std::to_string(pictures) + " pictures", Milliseconds);
    Samples reference("quad with four textures", Milliseconds);

    stage.content().publish(pictures);
    stage.openAllLibrary();
    FScrollCtrl& grid = gridOf(stage, pictures);
    skimToLastPictures(grid, pictures);
    stage.waitForIcons();

    const auto isAtEnd = [&] { return grid.scrollPosition() + grid.viewLength() >= grid.contentLength(); };
    while (!isAtEnd()) {
        stage.app().drag(kFlickFrom, kFlickTo, kFlickSeconds);
        require(grid.isAnimating(), "a flick to fling the grid");
        for (int i = 0; i < kFramesBetweenFlicks && grid.isAnimating() && !isAtEnd(); ++i) {
            frames.add(stage.timeFrame());
            reference.add(stage.quad().time());
        }
    }
    const double frame = frames.report();
    return frame / reference.report();
}

}  // namespace

// The two cannot take turns, because what the long list leaves in the app's caches would then burden the short one
// too. Each takes turns with the quad instead.
void measureScrollGrowth(Stage& stage, Figures& figures) {
    const double few = flingOverQuad(stage, kFew);
    figures.scrollGrowth = flingOverQuad(stage, kMany) / few;
}

void measureFill(Stage& stage, Figures& figures) {
    constexpr int kRounds = 15;
    Samples fills("filling All Library, 10000 pictures", Milliseconds);
    Samples reference("parsing that catalogue", Milliseconds);
    const std::string catalogue = stage.content().publish(kMany);
    LibraryScene& library = stage.openAllLibrary();

    for (int round = 0; round < kRounds; ++round) {
        // The frame before the fill ends waiting for the driver's threads to draw it, and this thread was then often
        // woken on another core, away from the caches that held the fill's data: such a fill took twice as long, and
        // one more on the same core took the short time again. Held on one core, the fill takes as long as a
        // player's in the window.
        const CoreHold hold;
        // A new layout empties every grid, and refills only that of the open tab.
        library.navigate(ReturnUrl::forGrid(ReturnUrl::kOwn));
        library.node->fRequireComponent<FLayoutRoot>()->updateLayout(true);
        stage.app().step();
        fills.add(secondsOf([&] { library.navigate(ReturnUrl::forGrid(ReturnUrl::kLibraryPage)); }));
        gridOf(stage, kMany);

        Json::Value document;
        reference.add(secondsOf([&] { FJson::parse(catalogue, document); }));
    }
    const double fill = fills.report();
    figures.fill = fill / reference.report();
}
