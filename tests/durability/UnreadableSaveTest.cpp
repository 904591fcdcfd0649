// A crash-safe save that a whole start cannot open is kept, whatever it holds, for a start that can.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App/game/GameScene.h"
#include "App/services/GameActiveSaveAnimation.h"
#include "App/services/Url.h"
#include "tests/durability/BandPicture.h"
#include "tests/durability/Disk.h"
#include "tests/durability/Phone.h"
#include "tests/durability/Promises.h"
#include "tests/durability/RefusingDisk.h"
#include "tests/support/GamePlayer.h"

namespace {

struct Unreadable {
    std::string name;
    /// Below the data folder.
    std::string file;
    /// Whether the game was killed right after its completion, which the disk had refused to store.
    bool isCompleted;
    /// What a start that cannot open the file reports.
    std::vector<std::string> reports;
};

std::ostream& operator<<(std::ostream& stream, const Unreadable& unreadable) {
    return stream << unreadable.name;
}

using UnreadableSave = RefusingDiskTest<Unreadable>;

TEST_P(UnreadableSave, IsKeptForAStartThatCanReadIt) {
    const Unreadable& unreadable = GetParam();
    Harness& app = _phone.app();
    bool isRefusingReplay = false;
    _phone.stop();
    Disk::watch(_phone.dataFolder(), [&](const Disk::Change& change) {
        return !isRefusingReplay || !change.file.starts_with("documents/sad");
    });
    _phone.start();
    GamePlayer player(app);
    const int strokes = unreadable.isCompleted ? BandPicture::kBands : 2;
    for (int stroke = 1; stroke < strokes; ++stroke) player.rubActiveColor();
    if (unreadable.isCompleted) {
        isRefusingReplay = true;
        app.expectInternalError("GameActiveSaveAnimation.commit", 10);
    }
    player.rubActiveColor();
    kill(_phone.files());

    Disk::watch(_phone.dataFolder(), [&](const Disk::Change& change) {
        return change.kind != Disk::Change::Kind::Open || change.file != unreadable.file;
    });
    for (const std::string& source : unreadable.reports) app.expectInternalError(source);
    app.expectInternalError("game.load", 110);
    _phone.start();
    const FWindow* library = waitForScreen(app);
    ASSERT_TRUE(library);
    // A player who goes on into the picture all the same: a game begun now would write over the save.
    GameScene::launchGame(InstalledPicture::find(Phone::kTutorial)->pid, Phone::kTutorial, false, "test", Url(),
                          *library->pWindowsManager);
    waitForScreen(app);
    EXPECT_FALSE(GamePlayer::runningGame());
    kill(_phone.files());

    expectKeptAfterStart(_phone, {{Phone::kTutorial, {.isInstalled = true, .saved = strokes, .begun = strokes}}});
    if (unreadable.isCompleted) return;
    // The order of the strokes kept: the replay shows the bands one after the other.
    GamePlayer rest(app);
    rest.finishPicture();
    rest.waitForReplay();
    FImage order;
    EXPECT_TRUE(GameActiveSaveAnimation::loadAnimation(InstalledPicture::find(Phone::kTutorial)->pid, order) &&
                BandPicture::isWholeReplay(order));
}

const std::vector<std::string> kSave = {"GameActiveSave::initialize", "GameActiveSave::commitActive"};
const std::vector<std::string> kRecording = {"GameActiveSaveAnimation.initialize",
                                             "GameActiveSaveAnimation.commitActive"};

INSTANTIATE_TEST_SUITE_P(, UnreadableSave,
                         testing::Values(Unreadable{"Strokes", "documents/asave", false, kSave},
                                         Unreadable{"Recording", "documents/asaveAnimation", false, kRecording},
                                         Unreadable{"CompletedRecording", "documents/asaveAnimation", true,
                                                    kRecording}),
                         nameOfCase<Unreadable>);

}  // namespace
