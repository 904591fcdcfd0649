// A stroke whose crash-safe save the disk refuses once is saved again before the app may be ended.

#include <gtest/gtest.h>

#include <string>

#include "tests/durability/BandPicture.h"
#include "tests/durability/Disk.h"
#include "tests/durability/Phone.h"
#include "tests/durability/Promises.h"
#include "tests/durability/RefusingDisk.h"
#include "tests/support/GamePlayer.h"

namespace {

struct Refusal {
    std::string name;
    /// Which write of "asave" in the stroke fails: 1 for its slot, 2 for the number that makes the slot the newest.
    int write;
    int code;
};

std::ostream& operator<<(std::ostream& stream, const Refusal& refusal) {
    return stream << refusal.name;
}

using RefusedStroke = RefusingDiskTest<Refusal>;

TEST_P(RefusedStroke, IsKeptByAQuitOnceTheDiskTakesWritesAgain) {
    Harness& app = _phone.app();
    _phone.stop();
    int writesToRefuse = -1;
    Disk::watch(_phone.dataFolder(), [&](const Disk::Change& change) {
        const bool isSave = change.kind == Disk::Change::Kind::Write && change.file == "documents/asave";
        return !isSave || writesToRefuse < 0 || --writesToRefuse != 0;
    });
    _phone.start();
    GamePlayer player(app);
    player.rubActiveColor();

    writesToRefuse = GetParam().write;
    app.expectInternalError("GameActiveSave::save", GetParam().code);
    player.rubActiveColor();
    ASSERT_EQ(writesToRefuse, 0);

    // Going to the background is the last that a player who quits, or a system that ends the app, lets it do.
    app.enterBackground();
    const Files left = _phone.files();
    app.enterForeground();
    kill(left);
    expectKeptAfterStart(_phone, {{Phone::kTutorial, {.isInstalled = true, .saved = 2, .begun = 2}}});
}

INSTANTIATE_TEST_SUITE_P(, RefusedStroke, testing::Values(Refusal{"Slot", 1, 46}, Refusal{"Generation", 2, 52}),
                         nameOfCase<Refusal>);

}  // namespace
