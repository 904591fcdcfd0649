/*
 * Checks the exact bytes that the painting saver and its order recorder leave on disk, and what
 * survives when a write, a commit or the whole process fails. Both keep their running state in a
 * file of two alternating slots (asave and asaveAnimation); a commit moves the newest state into
 * the picture's own files and empties the slots. The fixture adds the database row of picture 7,
 * whose progress a commit updates. The shared saver objects outlive a single test, so a test first
 * calls start() or writes the slot files itself.
 */
#include <sys/resource.h>

#include <csignal>

#include "App/services/GameActiveSave.h"
#include "App/services/GameActiveSaveAnimation.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Containers.h"
#include "tests/support/HubFixture.h"

namespace {

using namespace std::string_literals;

/// A map of 2 x 2 pixels.
FImage mapOf(const std::string& pixels) {
    // Pixels beyond the given text stay 0, which means unpainted. The text may have at most four
    // bytes, because std::copy checks no bounds.
    FImage map = filledImage(2, 2, 1, 0);
    std::copy(pixels.begin(), pixels.end(), map.pixels.begin());
    return map;
}

std::string pixelsOf(const FImageBuffer<uint8_t>& image) {
    return {image.pixels.begin(), image.pixels.end()};
}

/// The order values of the first to the fourth pixel of a 2 x 2 picture.
constexpr char k1st = '\xc0', k2nd = '\x80', k3rd = '\x41', k4th = '\x01';
// Width and height, then a counter and a byte offset for each of the two slots. The header itself
// takes 6 x 4 = 24 bytes, so in a file for 2 x 2 pixels slot A begins at 24 and slot B at 28; with
// no pixels, both begin at 24.
const std::string kEmptiedHeader = int32s({0, 0, 0, 24, 0, 24});

class Savers : public HubFixture {
protected:
    Savers() { runSql(hub.database, "INSERT INTO pictures (pid, spid, lasttouch) VALUES (7, 70, '2000-01-01')"); }

    /// The progress of the picture's row, or -1 while that was never touched.
    double storedProgress() {
        double progress = -1;
        SQL::Query query;
        query.Select().Buff("progress", &progress).From("pictures WHERE lasttouch > '2000-01-01'");
        query.fetchFirst(hub.database);
        return progress;
    }

    GameActiveSave& saver = GameActiveSave::shared;
    GameActiveSaveAnimation& recorder = GameActiveSaveAnimation::shared;
};

TEST(TwoSlotFile, ASlotWrittenByHalvesLeavesThePreviousImage) {
    TwoSlotFile file;
    ASSERT_TRUE(file.open(scratchFolder() + "/slots"));
    file.start(2, 2);
    file.write(mapOf("AAAA").pixels.span());

    // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Room for the header, slot A and two of slot B's four bytes. The hard limit stays as it is,
    // since an ordinary process could not raise it again afterwards.
    const rlimit middleOfSlotB = {24 + 4 + 2, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &middleOfSlotB);
    const auto first = file.write(mapOf("BBBB").pixels.span());
    // The retry must aim at slot B again. Moving on to slot A would overwrite AAAA, the one
    // complete image.
    const auto second = file.write(mapOf("CCCC").pixels.span());
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(first, TwoSlotFile::WriteResult::SlotBFailed);
    EXPECT_EQ(second, TwoSlotFile::WriteResult::SlotBFailed);
    FImage image;
    ASSERT_EQ(file.read(image), TwoSlotFile::ReadResult::Read);
    EXPECT_EQ(pixelsOf(image), "AAAA");
}

TEST_F(Savers, ProgressFilesByteForByte) {
    // The exact comparison below expects 24 + 4 + 4 = 32 bytes, so start() has to drop these
    // hundred old ones.
    writeFile(document("asave"), std::string(100, '\0'));
    ASSERT_TRUE(saver.start(2, 2));
    // The saves take turns: AAAA gets counter 1 in slot A, BBBB counter 2 in slot B, and CCCC
    // counter 3 in slot A over AAAA.
    for (const char* pixels : {"AAAA", "BBBB", "CCCC"}) ASSERT_TRUE(saver.save(mapOf(pixels)));
    app.expectInternalError("GameActiveSave::save", 40);
    // A map of 4 x 1 has as many bytes as one of 2 x 2, so comparing lengths alone would accept
    // it.
    EXPECT_FALSE(saver.save(filledImage(4, 1, 1, 0)));
    EXPECT_EQ(readFile(document("asave")), int32s({2, 2, 3, 24, 2, 28}) + "CCCCBBBB");

    // Only the centred square, which is all painted, reaches the thumbnail.
    FImage wide = filledImage(400, 200, 1, 0);
    const uint8_t painted = 255;
    // Both corners belong to the rectangle: 200 x 200 painted pixels out of 400 x 200 make the
    // progress 0.5.
    wide.drawRectSolid({100, 0}, {299, 199}, &painted);
    double progress = 0;
    ASSERT_TRUE(saver.commit(wide, 7, progress));
    EXPECT_EQ(progress, 0.5);
    EXPECT_EQ(storedProgress(), 0.5);
    EXPECT_TRUE(readFile(document("s7")) == int32s({1, 400, 200}) + pixelsOf(wide));
    EXPECT_TRUE(readFile(document("s7i")) == int32s({1, 128, 128}) + std::string(128 * 128, '\xff'));
    EXPECT_THAT(readFile(document("asave")), testing::StartsWith(kEmptiedHeader));
}

TEST_F(Savers, AFailedCommitKeepsTheSaveForRecovery) {
    saver.start(2, 2);
    saver.save(mapOf("\xff"));
    writeFile(document("s7"), "earlier");

    // The directory occupies the name that the commit needs for writing, so it fails before s7 is
    // replaced.
    std::filesystem::create_directory(document("s7~"));
    app.expectInternalError("GameActiveSave::commit(", 78);
    EXPECT_FALSE(saver.commitActive(7));
    EXPECT_EQ(readFile(document("s7")), "earlier");
    std::filesystem::remove(document("s7~"));

    // SQLite now refuses every change on this connection, so the commit fails at the database, a
    // later step than before. The save has to stay pending until the row is updated too.
    runSql(hub.database, "PRAGMA query_only = 1");
    app.expectInternalError("GameActiveSave::commit(", 130);
    EXPECT_FALSE(saver.commitActive(7));
    EXPECT_TRUE(saver.hasPendingSave());
    runSql(hub.database, "PRAGMA query_only = 0");

    EXPECT_TRUE(saver.commitActive(7));
    // One painted pixel of four.
    EXPECT_EQ(storedProgress(), 0.25);
    EXPECT_FALSE(saver.hasPendingSave());
}

TEST_F(Savers, RecoveryTakesTheNewestSlotAndDiscardsDamage) {
    // The higher counter wins, and two zero counters or an incomplete header mean that there is
    // nothing to recover, which counts as success. Negative sizes, a size whose product overflows
    // 32 bits, a negative offset and a newest slot that is cut short are damage.
    const struct {
        std::string file;
        bool succeeds;
        std::string recovered;
    } cases[] = {
        {int32s({2, 2, 3, 24, 2, 28}) + "AAAABBBB", true, "AAAA"},
        {int32s({2, 2, 3, 24, 4, 28}) + "AAAABBBB", true, "BBBB"},
        {int32s({2, 2, 0, 24, 0, 28}) + "AAAABBBB", true, ""},
        {int32s({2, 2, 1}), true, ""},
        {int32s({-2, -2, 1, 24, 0, 28}) + "AAAABBBB", false, ""},
        {int32s({1 << 30, 1 << 30, 1, 24, 0, 28}) + "AAAABBBB", false, ""},
        {int32s({2, 2, 1, -4, 0, 28}) + "AAAABBBB", false, ""},
        {int32s({2, 2, 1, 24, 2, 28}) + "AAAABBB", false, ""},
    };
    for (const int code : {161, 165}) app.expectInternalError("GameActiveSave::commitActive", code);
    for (const int code : {10, 20}) app.expectInternalError("GameActiveSaveAnimation.commitActive", code);
    for (const auto& [file, succeeds, recovered] : cases) {
        SCOPED_TRACE(testing::PrintToString(file));
        for (const char* name : {"asave", "asaveAnimation"}) writeFile(document(name), file);
        // Without this, a file recovered in an earlier case would hide that the current one wrote
        // none.
        for (const char* name : {"s7", "sa7"}) std::filesystem::remove(document(name));

        EXPECT_EQ(saver.commitActive(7), succeeds);
        EXPECT_EQ(recorder.commitActive(7), succeeds);
        // Damaged files are emptied as well, or each later start would stumble over them again.
        EXPECT_FALSE(saver.hasPendingSave() || recorder.hasPendingSave());
        EXPECT_EQ(readFile(document("s7")), recovered.empty() ? "" : int32s({1, 2, 2}) + recovered);
        EXPECT_EQ(readFile(document("sa7")), recovered.empty() ? "" : int32s({1, 2, 2, 0, 4, 0}) + recovered);
    }
}

TEST_F(Savers, OrderFilesByteForByte) {
    ASSERT_TRUE(recorder.start(mapOf(""), 7, false));
    // The repeated pixel keeps its first place and column 2 lies outside the map. Neither changes
    // the order, so just two slots are written, with the counters 1 and 2.
    for (const auto& [x, y] : {std::pair{1, 1}, {1, 1}, {2, 0}, {0, 1}}) {
        recorder.blockStart();
        recorder.blockDrawPixel(x, y);
        recorder.blockCommit();
    }
    const std::string afterOne = {0, 0, 0, k1st}, afterTwo = {0, 0, k2nd, k1st};
    EXPECT_EQ(readFile(document("asaveAnimation")), int32s({2, 2, 1, 24, 2, 28}) + afterOne + afterTwo);
    ASSERT_TRUE(recorder.commit(7, false, nullptr));
    EXPECT_EQ(readFile(document("sa7")), int32s({1, 2, 2, 0, 2, 0}) + afterTwo);
    EXPECT_THAT(readFile(document("asaveAnimation")), testing::StartsWith(kEmptiedHeader));

    // The second pixel was painted without being recorded.
    ASSERT_TRUE(recorder.start(mapOf("\0xxx"s), 7, true));
    // This stroke is never closed with blockCommit(), yet the commit below has to include its
    // pixel.
    recorder.blockDrawPixel(0, 0);
    const std::string whole = {k4th, k3rd, k2nd, k1st};
    FImage handedOut, loaded;
    EXPECT_FALSE(GameActiveSaveAnimation::loadAnimation(7, loaded));

    std::filesystem::create_directory(document("sad7~"));
    app.expectInternalError("GameActiveSaveAnimation.commit", 10);
    // Even a commit that fails hands out the finished order, and the recorder keeps it for the
    // next attempt.
    EXPECT_FALSE(recorder.commit(7, true, &handedOut));
    EXPECT_EQ(pixelsOf(handedOut), whole);
    std::filesystem::remove(document("sad7~"));

    ASSERT_TRUE(recorder.commit(7, true, nullptr));
    EXPECT_EQ(readFile(document("sad7")), int32s({1, 2, 2, 0, 4, 0}) + whole);
    ASSERT_TRUE(GameActiveSaveAnimation::loadAnimation(7, loaded));
    EXPECT_EQ(pixelsOf(loaded), whole);
}

TEST_F(Savers, AnUnusableStoredOrderIsMadeAnewRowByRow) {
    for (const int code : {30, 40, 50}) app.expectInternalError("GameActiveSaveAnimation.start", code);
    for (const std::string& stored :
         {""s, int32s({1, 2, 2}), int32s({1, -1, 2, 0, 1, 0}) + "abcd", int32s({1, 2, 2, 0, 1, 0}) + "abc",
          int32s({1, 4, 1, 0, 4, 0}) + "abcd", int32s({1, 2, 2, 0, -1, 1 << 30, 0})}) {
        SCOPED_TRACE(testing::PrintToString(stored));
        if (!stored.empty()) writeFile(document("sa7"), stored);
        // Switching to picture 8 replaces the order held in memory, so picture 7 cannot pass with
        // what the previous round left there.
        recorder.start(mapOf("xxxx"), 8, false);

        FImage order;
        ASSERT_TRUE(recorder.start(mapOf("\0x\0x"s), 7, true));
        ASSERT_TRUE(recorder.commit(7, true, &order));
        // Unpainted pixels get no place: the painted ones at the index 1 and 3 become first and
        // second.
        EXPECT_EQ(pixelsOf(order), (std::string{0, k1st, 0, k2nd}));
    }
}

TEST(SaversAcrossRuns, TheLastStrokeSurvivesAKill) {
    // The strokes are made in a child process, so the parent's saver objects know nothing of them
    // and the restart has just the files and the database to go by.
    runInChild([] {
        RunningHub first;
        GameActiveSave::shared.start(2, 2);
        GameActiveSaveAnimation::shared.start(mapOf(""), 7, false);
        runSql(first.hub.database, "INSERT INTO settings VALUES ('asavepid', 7)");
        GameActiveSave::shared.save(mapOf("x"));
        GameActiveSaveAnimation::shared.blockDrawPixel(0, 0);
        GameActiveSaveAnimation::shared.blockCommit();
        crash();
    });
    const RunningHub restarted;
    // The last number stands for all four pixels: in little-endian order, 'x' is the byte x
    // followed by three zeros.
    EXPECT_EQ(readFile(restarted.document("s7")), int32s({1, 2, 2, 'x'}));
    EXPECT_EQ(readFile(restarted.document("sa7")), int32s({1, 2, 2, 0, 1, 0, 0xc0}));
}

}  // namespace
