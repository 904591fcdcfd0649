/*
 * Compares a restarted game with what an earlier run promised. expectKeptAfterStart() starts the
 * game, checks the database and the installed files as a whole, and then opens the promised
 * pictures one by one to count their strokes. The checks read the database through
 * AppUtils::shared, so they need a started game. A failed ASSERT leaves only the helper it stands
 * in, so the remaining pictures are still checked.
 */
#include "tests/durability/Promises.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "App/services/AppSettings.h"
#include "App/services/AppUtils.h"
#include "App/services/CachedPictures.h"
#include "App/services/GameActiveSaveAnimation.h"
#include "App/services/PictureFiles.h"
#include "App/services/SettingKeys.h"
#include "tests/durability/BandPicture.h"
#include "tests/durability/Phone.h"
#include "tests/support/GamePlayer.h"
#include "tests/support/Sql.h"

using BandPicture::kBands;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::vector<std::string> select(const std::string& columnAndRest) {
    return selectAll(AppUtils::shared->database, columnAndRest);
}

void expectSoundData() {
    EXPECT_THAT(select("integrity_check FROM pragma_integrity_check"), ElementsAre("ok"));
    // Rows with spid 0 are left out, here and in the loop below, so several may share it.
    EXPECT_THAT(select("spid FROM pictures WHERE spid != 0 GROUP BY spid HAVING COUNT(*) > 1"), IsEmpty())
        << "installed twice, which hides the progress of the first";
    EXPECT_TRUE(AppSettings::get<bool>(SettingKeys::isNewHold)) << "a new player's settings";
    // The setting must agree with the history table: true when that has a row, false when it is
    // empty.
    EXPECT_EQ(AppSettings::get<bool>(SettingKeys::isSomePictureCompleted), !select("1 FROM pictures_history").empty());

    // Built once, as this check runs after every restart. Game file and icon are both compared
    // with it, because the assets and the server hand out the same bytes for both.
    static const std::string container = BandPicture::container();
    for (const std::string& pid : select("pid FROM pictures WHERE spid != 0")) {
        EXPECT_TRUE(readFile(PictureFiles::game(std::stoll(pid))) == container) << "picture " << pid;
        EXPECT_TRUE(readFile(PictureFiles::icon(std::stoll(pid))) == container) << "icon " << pid;
    }
}

void expectCompleted(int64_t pid) {
    FImage image;
    // The image is examined only if it could be loaded.
    EXPECT_TRUE(GameActiveSaveAnimation::loadAnimation(pid, image) && BandPicture::isWholeReplay(image)) << "replay";
    // Once a picture is completed, none of its files of unfinished progress may remain.
    for (const auto file : {PictureFiles::progress, PictureFiles::progressThumbnail, PictureFiles::order}) {
        EXPECT_FALSE(std::filesystem::exists(file(pid))) << "progress " << file(pid);
    }
}

void expectKept(Phone& phone, int64_t spid, const Promise& promise) {
    SCOPED_TRACE("picture " + std::to_string(spid));
    const std::optional<InstalledPicture> picture = InstalledPicture::find(spid);
    // A picture may be there without a promise, as when the run ended before the promise was
    // noted; it is then checked like the others. One that is neither there nor promised needs no
    // check.
    ASSERT_TRUE(picture || !promise.isInstalled);
    if (!picture) return;

    const bool isCompleted = picture->progress >= 1;
    for (const std::string table : {"pictures", "pictures_history"}) {
        const std::string completions = " WHERE completedstamp IS NOT NULL AND spid = " + std::to_string(spid);
        // Both tables must tell the same story: exactly one completed row each for a completed
        // picture, and none for an unfinished one.
        EXPECT_EQ(select("1 FROM " + table + completions).size(), isCompleted ? 1u : 0u) << table;
    }
    if (isCompleted) expectCompleted(picture->pid);

    const GamePlayer player = GamePlayer::open(phone.app(), picture->pid, spid, isCompleted);
    const int strokes = isCompleted ? kBands : BandPicture::strokesIn(player.game().canvas().progress());
    // With saved 1 and begun 2, one or two strokes pass, while none or three fail.
    ASSERT_GE(strokes, promise.saved);
    ASSERT_LE(strokes, promise.begun);
    // Ties the database to the picture's own files: the progress in its row must be the share that
    // belongs to the strokes counted.
    EXPECT_NEAR(picture->progress, BandPicture::shareAfter(strokes), 1e-9);
}

}  // namespace

std::optional<InstalledPicture> InstalledPicture::find(int64_t spid) {
    // Filled for this one lookup, so each call reads the pictures anew rather than from an earlier
    // result.
    CachedPictures pictures;
    pictures.cache(false);
    const auto found = pictures.items.find(spid);
    if (found == pictures.items.end()) return std::nullopt;
    return InstalledPicture{found->second.pid, found->second.progress};
}

void expectKeptAfterStart(Phone& phone, const Promises& promises) {
    phone.start();
    // Without a screen there is nothing to open, so the remaining checks are given up here.
    ASSERT_TRUE(waitForScreen(phone.app()));
    expectSoundData();
    for (const auto& [spid, promise] : promises) expectKept(phone, spid, promise);
    phone.app().verify();
}
