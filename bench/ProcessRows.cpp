/*
 * Measures the game from outside, as a process of its own: the time until its tab bar shows, and
 * the most memory it has held once it paints. Each round also runs a bare program on the same
 * display as the reference. Where a run has to get further than the tab bar, JournalledGame polls
 * the journal file that the game writes, and repeats a touch until the expected entry turns up.
 */
#include <chrono>
#include <filesystem>
#include <stdexcept>

#include "bench/Rows.h"
#include "bench/Samples.h"
#include "bench/Stage.h"
#include "bench/WatchedDisplay.h"
#include "mod/ftarvo/FWindowsManager.h"
#include "tests/support/ProgramWatch.h"

namespace {

using enum Samples::Unit;

constexpr char kGame[] = "rubitint";
constexpr char kBare[] = "rubitint-bench-bare";

/// A run of the game that tells in its journal how far it has come.
class JournalledGame {
public:
    JournalledGame(const WatchedDisplay& display, std::vector<std::string> options) : _display(display) {
        // All runs share this path, so an entry left by an earlier run would pass for one of this
        // run. It has to go before the process starts, and two of these objects must not be in use
        // at once.
        std::filesystem::remove(_journal);
        options.insert(options.end(), {"--journal", _journal});
        _process = display.run(kGame, options);
    }

    int pid() const { return _process->pid(); }
    void waitForTabBar() const { _display.waitForTabBar(*_process); }

    void waitFor(const std::string& text) const {
        _requireLogged(text, [&] { return _hasLogged(text); });
    }

    /// Again and again, because a screen that is still moving takes no touches.
    void dragUntil(const std::string& text, const std::vector<engine::Vec2>& path) const {
        constexpr double kSecondsToAnswer = 0.1;
        // One attempt is a drag and then up to 0.1 s of watching the journal. The game may
        // therefore get the same path several times, so it must do no harm when repeated.
        const auto attempt = [&] {
            _display.drag(path);
            return waitUntil([&] { return _hasLogged(text); }, kSecondsToAnswer);
        };
        _requireLogged(text, attempt);
    }

private:
    // Calls `attempt` with pauses of 10 ms until it holds. An attempt may act as well as look, as
    // that of dragUntil does. On failure the exception carries the journal and the process's
    // output, as the scratch folder may be gone by then.
    void _requireLogged(const std::string& text, const std::function<bool()>& attempt) const {
        constexpr auto kPause = std::chrono::milliseconds(10);
        ProgramWatch watch(*_process);
        if (watch.await(attempt, kPause)) return;
        throw std::runtime_error("the game " + watch.state() + " without logging " + text + '\n' + readFile(_journal) +
                                 _process->output() + _process->errors());
    }

    // The quotes make the match a whole JSON string, so that an entry which merely contains the
    // text does not count.
    bool _hasLogged(const std::string& text) const { return readFile(_journal).find('"' + text + '"') != text.npos; }

    const WatchedDisplay& _display;
    const std::string _journal = scratchFolder() + "/game-journal";
    std::unique_ptr<Process> _process;
};

/// A new data folder of a player who has been to the tutorial once.
std::string returningPlayer(const WatchedDisplay& display) {
    const std::string original = scratchFolder() + "/returning-player";
    // The tutorial run happens once per scratch folder. Later calls find the original and go
    // straight to copying it.
    if (!std::filesystem::exists(original)) {
        JournalledGame(display, {"--data-dir", original}).waitFor("started_picture");
    }
    std::string copy = original + "-copy";
    // The last copy has been played in, so it is replaced whole. The original is never handed out,
    // which keeps the starting state the same for each caller.
    std::filesystem::remove_all(copy);
    std::filesystem::copy(original, copy, std::filesystem::copy_options::recursive);
    return copy;
}

double timeToFrame(const WatchedDisplay& display, const std::string& program, const std::string& dataFolder) {
    // Declared outside the timed work, so that disposing of the process is not part of the time.
    std::unique_ptr<Process> process;
    return secondsOf([&] {
        process = display.run(program, {"--data-dir", dataFolder});
        display.waitForTabBar(*process);
    });
}

double peakWhilePainting(const WatchedDisplay& display, Stage& stage) {
    const std::vector<engine::Vec2> scribble{{195, 420}, {30, 560}, {360, 500}, {30, 440}, {360, 380}, {30, 320}};
    // returningPlayer may itself run the game with the same journal. As an argument it is finished
    // before this constructor clears the journal and starts the process.
    const JournalledGame game(display, {"--data-dir", returningPlayer(display), "--content", stage.content().folder()});
    game.waitForTabBar();
    game.dragUntil("library.picture", {stage.wayToPicture().card});
    game.dragUntil("pregame.play", {stage.wayToPicture().play});
    game.waitFor("started_picture");
    game.dragUntil("first_colored", scribble);
    // Read while the game still runs, because its memory fields in /proc go when it ends.
    return memoryOf(game.pid(), "VmHWM");
}

double peakOfBare(const WatchedDisplay& display) {
    const std::unique_ptr<Process> bare = display.run(kBare, {});
    display.waitForTabBar(*bare);
    return memoryOf(bare->pid(), "VmHWM");
}

}  // namespace

void measureStart(Figures& figures) {
    constexpr int kRounds = 5;
    Samples starts("start to the library, with the cover", Milliseconds);
    Samples reference("start of a bare VM, GL window and glyph", Milliseconds);
    const WatchedDisplay display(Stage::kScreen);
    // Made before the first timing, so that neither the tutorial run nor the copying is timed. All
    // rounds then use this one folder.
    const std::string player = returningPlayer(display);
    for (int round = 0; round < kRounds; ++round) {
        starts.add(timeToFrame(display, kGame, player));
        reference.add(timeToFrame(display, kBare, player));
    }
    // The printed median still includes the window animation; the figure leaves it out.
    const double start = starts.report() - FWindowsManager::kAnimationDuration;
    figures.start = start / reference.report();
}

void measureMemory(Stage& stage, Figures& figures) {
    constexpr int kRounds = 3;
    Samples peaks("peak from the start to painting", Mebibytes);
    Samples reference("peak of the bare process", Mebibytes);
    const WatchedDisplay display(Stage::kScreen);
    for (int round = 0; round < kRounds; ++round) {
        peaks.add(peakWhilePainting(display, stage));
        reference.add(peakOfBare(display));
    }
    const double peak = peaks.report();
    // A difference in MiB, not a ratio: peaks of 150 and 60 would give 90.
    figures.memory = peak - reference.report();
}
