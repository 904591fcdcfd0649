// A completion that the disk refuses is reported, and kept until whatever the player does next stores it, once.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/durability/BandPicture.h"
#include "tests/durability/Disk.h"
#include "tests/durability/Phone.h"
#include "tests/durability/Promises.h"
#include "tests/durability/RefusingDisk.h"
#include "tests/support/GamePlayer.h"

namespace {

/// What the player does on the completion screen.
enum class Then {
    Leave,
    /// Sends the app to the background, where the system ends it.
    Quit,
    Kill,
    /// Kills it, starts it again while the disk still refuses, and kills it once more.
    KillAndStartWhileRefused,
};

struct Report {
    std::string source;
    std::optional<int64_t> code;
};

struct Refusal {
    std::string name;
    /// Below the data folder: the writes of every file whose path begins so fail while the last colour is rubbed.
    std::string files;
    /// What the game reports.
    std::vector<Report> reports;
    Then then;
};

std::ostream& operator<<(std::ostream& stream, const Refusal& refusal) {
    return stream << refusal.name;
}

class RefusedCompletion : public RefusingDiskTest<Refusal> {
protected:
    void start() {
        Disk::watch(_phone.dataFolder(), [this](const Disk::Change& change) {
            return !_isRefusing || !change.file.starts_with(GetParam().files) ||
                   change.kind == Disk::Change::Kind::Remove;
        });
        _phone.start();
    }

    void expectReports() {
        for (const auto& [source, code] : GetParam().reports) _phone.app().expectInternalError(source, code);
    }

    bool _isRefusing = false;
};

TEST_P(RefusedCompletion, IsReportedAndStoredOnceByWhatThePlayerDoesNext) {
    const Refusal& refusal = GetParam();
    Harness& app = _phone.app();
    _phone.stop();
    start();
    GamePlayer player(app);
    for (int stroke = 1; stroke < BandPicture::kBands; ++stroke) player.rubActiveColor();

    _isRefusing = true;
    expectReports();
    player.rubActiveColor();
    ASSERT_TRUE(player.game().isCompleted());
    player.waitForReplay();

    const auto isStored = [] { return InstalledPicture::find(Phone::kTutorial)->progress >= 1; };
    Files left;
    switch (refusal.then) {
        case Then::Leave:
            _isRefusing = false;
            player.leave();
            EXPECT_TRUE(isStored());
            break;
        case Then::Quit:
            _isRefusing = false;
            app.enterBackground();
            EXPECT_TRUE(isStored());
            left = _phone.files();
            // Only so that the harness can go on.
            app.enterForeground();
            break;
        case Then::Kill: break;
        case Then::KillAndStartWhileRefused:
            kill(_phone.files());
            expectReports();
            start();
            ASSERT_TRUE(waitForScreen(app));
            break;
    }
    kill(left.empty() ? _phone.files() : left);
    expectKeptAfterStart(_phone, {{Phone::kTutorial,
                                   {.isInstalled = true, .saved = BandPicture::kBands, .begun = BandPicture::kBands}}});
}

const std::string kWal = "documents/db.sqlite-wal";
const std::string kReplay = "documents/sad";
const Report kRows{"PictureCompletion.storePending", 10};
const Report kReplayCommit{"GameActiveSaveAnimation.commit", 10};
/// Those of the recording's file, which is emptied once the completion is stored.
const std::vector<Report> kRecording{{"GameActiveSaveAnimation.blockCommit", {}},
                                     {"GameActiveSaveAnimation.start", 20},
                                     {"GameActiveSaveAnimation.commit", 40}};
/// Those of a disk that refuses everything, from the completing stroke's save on.
const std::vector<Report> kDisk{
    {"GameActiveSave::save", {}}, {"GameActiveSaveAnimation.blockCommit", {}}, kReplayCommit};

INSTANTIATE_TEST_SUITE_P(
    , RefusedCompletion,
    testing::Values(Refusal{"RowsThenLeave", kWal, {kRows}, Then::Leave},
                    Refusal{"RowsThenQuit", kWal, {kRows}, Then::Quit},
                    Refusal{"RowsThenKill", kWal, {kRows}, Then::Kill},
                    Refusal{"ReplayThenQuit", kReplay, {kReplayCommit}, Then::Quit},
                    Refusal{"ReplayThenKillAndStart", kReplay, {kReplayCommit}, Then::KillAndStartWhileRefused},
                    Refusal{"RecordingThenQuit", "documents/asaveAnimation", kRecording, Then::Quit},
                    Refusal{"DiskThenQuit", "documents/", kDisk, Then::Quit}),
    nameOfCase<Refusal>);

}  // namespace
