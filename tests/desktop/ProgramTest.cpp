#include <gmock/gmock.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/Journal.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/VirtualDisplay.h"

using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

namespace {

using Words = std::vector<std::string>;
using Files = std::map<std::string, std::string>;

const std::string kProgram = RUBITINT_BUILD_DIR "/bin/rubitint";

Words operator+(Words words, const Words& more) {
    words.insert(words.end(), more.begin(), more.end());
    return words;
}

void expectRefusal(const Words& options, const Words& environment, const std::string& reason,
                   const Words& runner = {}) {
    Process game(runner + Words{kProgram} + options, environment);
    EXPECT_EQ(game.wait(), 1) << reason;
    EXPECT_THAT(game.errors(), MatchesRegex("rubitint: [^\n]*" + reason + "[^\n]*\n"));
}

/// What the requirements allow from the moment the game must end until it has.
constexpr double kSecondsToEndAfterLoss = 5;
constexpr double kSecondsToEndAfterSignal = 3;

/// What runs a program as a player, who cannot write the files of others.
Words asAPlayer() {
    // Root writes whatever it likes, unless it gives up passing over permissions, which a player cannot do.
    return geteuid() == 0 ? Words{"setpriv", "--bounding-set=-dac_override,-dac_read_search", "--"} : Words{};
}

Words playing(const std::string& data, const Journal& journal) {
    return {kProgram, "--data-dir", data, "--journal", journal.path(), "--size", "400x700", "--scale", "1"};
}

bool startsUp(Process& game, Journal& journal) {
    const auto isUp = [&] {
        return testing::Value(journal.eventValues("app_state", "state"), testing::Contains("launch.150"));
    };
    return waitUntil([&] { return isUp() || !game.isRunning(); }) && game.isRunning();
}

/// Rubs across the picture with the mouse, along rows 40 pixels apart from `top` down. Unless `lifts`, the button
/// stays down: the stroke is under way.
void rub(const VirtualDisplay& display, bool lifts, int top = 140) {
    Words moves{"search", "--name", "^Rubi Tint$", "mousemove", "--window", "%1", "200", "350", "mousedown", "1"};
    for (int y = top; y < 540; y += 40) {
        for (const char* x : {"12", "388"}) moves = moves + Words{"mousemove", "--window", "%1", x, std::to_string(y)};
    }
    if (lifts) moves = moves + Words{"mouseup", "1"};
    display.xdotool(moves);
}

/// Whether the last stroke that ended left anything painted.
bool hasPainted(Journal& journal) {
    const std::vector<Json::Value> steps = journal.events("first_step");
    return !steps.empty() && steps.back()["state"] == "zoomNodeOnHoldEnd" && steps.back()["count"].asInt64() > 0;
}

/// The painted amounts of a progress map, one byte a pixel, added up.
int64_t paintIn(std::string_view map) {
    return std::accumulate(map.begin(), map.end(), int64_t{0}, [](int64_t sum, char c) { return sum + uint8_t(c); });
}

/// In the newest slot of the game's crash-safe save: what the last stroke saved left painted.
int64_t savedPaint(const std::string& documents) {
    const std::string file = readFile(documents + "asave");
    int32_t header[6] = {};
    if (file.size() < sizeof header) return 0;
    std::memcpy(header, file.data(), sizeof header);
    const auto [width, height, generationA, offsetA, generationB, offsetB] = header;
    const size_t offset = generationB < generationA ? offsetA : offsetB;
    return paintIn(std::string_view(file).substr(offset, size_t(width) * size_t(height)));
}

/// What a picture's progress file holds painted.
int64_t progressPaint(const std::string& path) {
    constexpr size_t kHeaderSize = 12;
    const std::string file = readFile(path);
    return file.size() < kHeaderSize ? 0 : paintIn(std::string_view(file).substr(kHeaderSize));
}

}  // namespace

TEST(Program, AnswersHelpAndVersionWithoutADisplay) {
    Process help({kProgram, "--help"}, {"DISPLAY"});
    Process version({kProgram, "--version"}, {"DISPLAY"});
    EXPECT_EQ(help.wait(), 0);
    EXPECT_EQ(version.wait(), 0);
    EXPECT_THAT(help.output(), HasSubstr("--data-dir DIR"));
    EXPECT_THAT(version.output(), MatchesRegex("Rubi Tint [0-9.]+\n"));
}

TEST(Program, RefusesToStartInOneLineAndTouchesNothing) {
    const VirtualDisplay display;
    const std::string data = scratchFolder() + "/data";
    const Words inData{"--data-dir", data};

    expectRefusal(inData + Words{"--colour"}, display.environment(), "--colour");
    for (const char* size : {"400", "400x", "0x800", "400x800x2", "99999999999x800"}) {
        expectRefusal(inData + Words{"--size", size}, display.environment(), "--size");
    }
    for (const char* scale : {"0", "nan", "big"}) {
        expectRefusal(inData + Words{"--scale", scale}, display.environment(), "--scale");
    }
    expectRefusal(inData, {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}, "no display");
    expectRefusal(inData, display.environment() + Words{"__EGL_VENDOR_LIBRARY_FILENAMES=/none"}, "OpenGL");
    EXPECT_FALSE(std::filesystem::exists(data));

    writeFile(scratchFolder() + "/file", "");
    expectRefusal({"--data-dir", scratchFolder() + "/file/data"}, display.environment(), "cannot write");
    expectRefusal(inData + Words{"--journal", scratchFolder() + "/file/journal"}, display.environment(),
                  "cannot write");
}

TEST(Program, RefusesAFileThatItWritesInPlaceButCannotReadAndWriteAndChangesNone) {
    namespace fs = std::filesystem;
    const VirtualDisplay display;
    const std::string data = scratchFolder() + "/another's";
    const std::string documents = data + "/documents/";
    // The files that the game replaces whole, or never writes, may be anybody's.
    const Files kept{{"asave", "slots"}, {"s7", "progress"}, {"db.damaged-1.sqlite", "rows"}};
    for (const auto& [name, content] : kept) writeFile(documents + name, content);
    writeFile(documents + "asaveAnimation", "order");
    fs::create_directory(documents + "folder");
    const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    for (const char* name : {"asaveAnimation", "s7", "db.damaged-1.sqlite", "folder"}) {
        fs::permissions(documents + name, readOnly);
    }
    // The player's own, but it would take strokes that could not be read back.
    fs::permissions(documents + "asave", fs::perms::owner_write);
    const auto changed = fs::last_write_time(documents + "asave");
    const Words asPlayer = asAPlayer();

    expectRefusal({"--data-dir", data}, display.environment(),
                  "cannot read and write [^\n]*/documents/asave: ", asPlayer);
    fs::permissions(documents + "asave", fs::perms::owner_read | fs::perms::owner_write);
    expectRefusal({"--data-dir", data}, display.environment(), "cannot read and write [^\n]*/documents/asaveAnimation",
                  asPlayer);
    for (const auto& [name, content] : kept) EXPECT_EQ(readFile(documents + name), content) << name;
    EXPECT_EQ(fs::last_write_time(documents + "asave"), changed);
    EXPECT_FALSE(fs::exists(data + "/cache"));

    fs::remove(documents + "asave");
    fs::remove(documents + "asaveAnimation");
    Journal journal(scratchFolder() + "/another's journal");
    Process game(asPlayer + Words{kProgram, "--data-dir", data, "--journal", journal.path()}, display.environment());
    ASSERT_TRUE(startsUp(game, journal)) << game.errors();
    game.signal(SIGTERM);
    EXPECT_EQ(game.wait(), 0) << game.errors();
}

TEST(Program, KeepsAStrokeOverWhatStandsAtItsTemporariesNamesAndSaysNothing) {
    namespace fs = std::filesystem;
    const VirtualDisplay display;
    const std::string data = scratchFolder() + "/data";
    const std::string documents = data + "/documents/";
    // Left by another user's game on the tutorial picture, or by anybody: the folder lets the player replace them.
    for (const char* name : {"s3i~", "db.sqlite~", "notes.txt~"}) {
        writeFile(documents + name, "stale");
        fs::permissions(documents + name, fs::perms::owner_read | fs::perms::others_read);
    }
    // Or put there to have the game write elsewhere, or wait for ever.
    const std::string outside = scratchFolder() + "/outside";
    writeFile(outside, "outside");
    fs::create_symlink(outside, documents + "s3~");
    ASSERT_EQ(mkfifo((documents + "sa3~").c_str(), 0644), 0);
    {
        Journal journal(scratchFolder() + "/journal");
        Process game(asAPlayer() + playing(data, journal), display.environment());
        ASSERT_TRUE(startsUp(game, journal)) << game.errors();
        ASSERT_TRUE(waitUntil([&] { return !journal.events("started_picture").empty(); })) << game.errors();
        ASSERT_TRUE(waitUntil([&] { return rub(display, true), hasPainted(journal); }, 30)) << game.errors();
        game.signal(SIGTERM);
        EXPECT_EQ(game.wait(), 0) << game.errors();
        journal.verify();
    }
    Journal journal(scratchFolder() + "/journal-again");
    Process game(asAPlayer() + playing(data, journal), display.environment());
    ASSERT_TRUE(startsUp(game, journal)) << game.errors();
    game.signal(SIGTERM);
    EXPECT_EQ(game.wait(), 0) << game.errors();
    journal.verify();

    // The start commits the stroke of the picture that was being coloured, to files of their own.
    ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(documents + "s3")));
    const std::string progress = readFile(documents + "s3");
    EXPECT_TRUE(progress.size() > 12 && progress.find_first_not_of('\0', 12) != std::string::npos);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(documents + "sa3")));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(documents + "s3i")));
    EXPECT_EQ(readFile(outside), "outside");
    for (const char* name : {"s3~", "sa3~", "s3i~"}) EXPECT_FALSE(fs::exists(fs::symlink_status(documents + name)));
}

TEST(Program, OpensItsWindowKeepsASecondGameOutAndEndsOnASignal) {
    const VirtualDisplay display;
    // Java would not find such a folder in the C locale by itself.
    const std::string data = scratchFolder() + "/Zoë's game";
    for (int signal : {SIGTERM, SIGINT}) {
        Journal journal(scratchFolder() + "/journal-é" + std::to_string(signal));
        Process game({kProgram, "--data-dir", data, "--journal", journal.path(), "--size", "300x400", "--scale", "1.5"},
                     display.environment() + Words{"LC_ALL=C"});
        ASSERT_TRUE(startsUp(game, journal)) << game.errors();
        EXPECT_THAT(display.xdotool({"search", "--name", "^Rubi Tint$", "getwindowgeometry"}), HasSubstr("450x600"));
        expectRefusal({"--data-dir", data}, display.environment(), "already running");

        game.signal(signal);
        EXPECT_EQ(game.wait(), 0) << game.errors();
        EXPECT_TRUE(std::filesystem::exists(data + "/documents/db.sqlite"));
        journal.verify();
    }
}

TEST(Program, KeepsItsFilesInTheXdgFoldersByDefault) {
    const VirtualDisplay display;
    const std::string home = scratchFolder() + "/home";
    Journal journal(scratchFolder() + "/journal");
    Process game({kProgram, "--journal", journal.path()},
                 display.environment() + Words{"HOME=" + home, "XDG_DATA_HOME", "XDG_CACHE_HOME=" + home + "/fast"});
    ASSERT_TRUE(startsUp(game, journal)) << game.errors();
    EXPECT_TRUE(std::filesystem::exists(home + "/.local/share/rubitint/db.sqlite"));
    EXPECT_TRUE(std::filesystem::is_directory(home + "/fast/rubitint"));
}

TEST(Program, EndsByItselfInOneLineAndKeepsItsStrokesWhenItsDisplayOrWindowIsLost) {
    struct Loss {
        std::string reason;
        std::function<void(VirtualDisplay&)> cause;
    };
    const Loss losses[] = {
        {"lost the connection to the display", [](VirtualDisplay& display) { display.signalServer(SIGKILL); }},
        {"another program closed the window",
         [](VirtualDisplay& display) {
             display.xdotool({"search", "--name", "^Rubi Tint$", "windowclose"});
         }},
    };
    for (const Loss& loss : losses) {
        const std::string data = scratchFolder() + "/" + loss.reason;
        {
            VirtualDisplay display;
            Journal journal(data + "-journal");
            Process game(playing(data, journal), display.environment());
            ASSERT_TRUE(startsUp(game, journal)) << game.errors();
            ASSERT_TRUE(waitUntil([&] { return !journal.events("started_picture").empty(); })) << game.errors();
            // A stroke that begins while the screen fades in paints nothing.
            ASSERT_TRUE(waitUntil([&] { return rub(display, true), hasPainted(journal); }, 30)) << game.errors();
            rub(display, false);

            loss.cause(display);
            EXPECT_TRUE(waitUntil([&] { return !game.isRunning(); }, kSecondsToEndAfterLoss)) << loss.reason;
            EXPECT_EQ(game.wait(), 1) << loss.reason;
            EXPECT_THAT(game.errors(), MatchesRegex("(D/[^\n]*\n)*rubitint: " + loss.reason + "\n"));
            journal.verify();
        }
        const VirtualDisplay display;
        Journal journal(data + "-journal-again");
        Process game(playing(data, journal), display.environment());
        ASSERT_TRUE(startsUp(game, journal)) << game.errors();
        // The start commits the progress of the tutorial picture that was being coloured.
        EXPECT_TRUE(std::filesystem::exists(data + "/documents/s3")) << loss.reason;
    }
}

TEST(Program, EndsSoonAfterASignalEvenWhileItsDisplayIsFrozen) {
    VirtualDisplay display;
    Journal journal(scratchFolder() + "/journal");
    Process game(playing(scratchFolder() + "/data", journal), display.environment());
    ASSERT_TRUE(startsUp(game, journal)) << game.errors();
    display.signalServer(SIGSTOP);
    // Long enough for the next frame to wait on the server.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));

    game.signal(SIGTERM);
    EXPECT_TRUE(waitUntil([&] { return !game.isRunning(); }, kSecondsToEndAfterSignal));
    display.signalServer(SIGCONT);
    EXPECT_EQ(game.wait(), 1);
    EXPECT_THAT(game.errors(), HasSubstr("rubitint: could not close in time after a quit signal\n"));
}

TEST(Program, EndsAfterASignalOnlyOnceItHasSavedTheLastStrokeOnASlowDisk) {
    const std::string data = scratchFolder() + "/data";
    const std::string documents = data + "/documents/";
    // From the last stroke's save on, each change of the save's files takes 1.5 s: the stroke's four changes take
    // longer than the game may take to end on a healthy disk.
    const std::string changes =
        "write,pwrite64,pwritev,fsync,fdatasync,ftruncate,openat,?rename,renameat,renameat2,?unlink,unlinkat";
    const std::string microseconds = "1500000";
    int64_t paintBefore = 0;
    {
        const VirtualDisplay display;
        Journal journal(scratchFolder() + "/journal");
        std::vector<std::string> environment = display.environment();
        // The leak checker cannot look at a process that is being traced, and would fail the exit that is watched.
        environment.emplace_back("ASAN_OPTIONS=detect_leaks=0");
        Process game(playing(data, journal), environment);
        ASSERT_TRUE(startsUp(game, journal)) << game.errors();
        ASSERT_TRUE(waitUntil([&] { return !journal.events("started_picture").empty(); })) << game.errors();
        ASSERT_TRUE(waitUntil([&] { return rub(display, true), hasPainted(journal); }, 30)) << game.errors();
        // Between the rows rubbed so far, where there is paint left to put.
        rub(display, false, 160);
        paintBefore = savedPaint(documents);

        Process slowDisk({"strace", "-f", "-o", "/dev/null", "-p", std::to_string(game.pid()), "-e", "trace=" + changes,
                          "-e", "inject=" + changes + ":delay_enter=" + microseconds, "-P", documents + "asave", "-P",
                          documents + "asaveAnimation"});
        ASSERT_TRUE(waitUntil([&] { return slowDisk.errors().find(" attached") != std::string::npos; }, 10))
            << slowDisk.errors();
        display.xdotool({"mouseup", "1"});
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        game.signal(SIGTERM);
        EXPECT_EQ(game.wait(), 0) << game.errors();
        EXPECT_THAT(game.errors(), Not(HasSubstr("could not close")));
    }
    const VirtualDisplay display;
    Journal journal(scratchFolder() + "/journal-again");
    Process game(playing(data, journal), display.environment());
    ASSERT_TRUE(startsUp(game, journal)) << game.errors();
    EXPECT_GT(progressPaint(documents + "s3"), paintBefore);
}
