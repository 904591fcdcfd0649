#include <gmock/gmock.h>

#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <map>

#include "tests/support/Journal.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/VirtualDisplay.h"

using testing::HasSubstr;
using testing::MatchesRegex;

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

bool startsUp(Process& game, Journal& journal) {
    const auto isUp = [&] {
        return testing::Value(journal.eventValues("app_state", "state"), testing::Contains("launch.150"));
    };
    return waitUntil([&] { return isUp() || !game.isRunning(); }) && game.isRunning();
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

TEST(Program, RefusesAFileThatItWritesInPlaceButCannotWriteAndChangesNone) {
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
    const auto changed = fs::last_write_time(documents + "asave");
    // Root writes whatever it likes, unless it gives up passing over permissions, which a player cannot do.
    const Words asPlayer =
        geteuid() == 0 ? Words{"setpriv", "--bounding-set=-dac_override,-dac_read_search", "--"} : Words{};

    expectRefusal({"--data-dir", data}, display.environment(), "cannot write to [^\n]*/documents/asaveAnimation",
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
