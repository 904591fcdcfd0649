#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "mod/core/FFileUtils.h"
#include "tests/mod/core/CoreTesting.h"

namespace {

using Step = FFileUtils::WriteResult::Step;

class Files : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(mkdtemp(folder.data()), nullptr);
        path = folder + "/file";
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string contents() const {
        std::string text;
        return FFile::file_read(path, text) ? text : "(unreadable)";
    }

    std::string folder = testing::TempDir() + "core-files-XXXXXX";
    std::string path;
};

TEST_F(Files, ATransferSucceedsOnlyWhole) {
    FFile file;
    char buffer[10] = {};
    EXPECT_FALSE(file.openr(path) || file.read2(buffer, 0) || file.write2(buffer, 0) || file.trunc(0));
    EXPECT_EQ(file.getSize(), 0);

    ASSERT_TRUE(FFile::file_write(path, "abcdef", 6));
    ASSERT_TRUE(file.openrw(path));
    EXPECT_TRUE(file.read2(buffer, 0) && file.write2("A", 1) && file.writeAt(4, "E", 1));
    EXPECT_EQ(file.getSize(), 6);
    EXPECT_TRUE(file.read2(buffer, 2) && file.readAt(3, buffer + 2, 2));
    EXPECT_STREQ(buffer, "bcdE");
    EXPECT_FALSE(file.read2(buffer, 4));
    EXPECT_TRUE(file.trunc(5));
    EXPECT_EQ(contents(), "AbcdE");

    constexpr long long kBeyond32Bits = 5LL << 30;
    EXPECT_EQ(file.seek(kBeyond32Bits, SEEK_SET), kBeyond32Bits);

    ASSERT_TRUE(file.openw(path));
    FHeap<unsigned char> bytes;
    bytes.add(1);
    EXPECT_TRUE(FFile::file_read(path, bytes));
    EXPECT_TRUE(bytes.isEmpty());
    EXPECT_FALSE(FFile::file_write("/dev/full", "a", 1));
}

TEST_F(Files, OnlyAStringTakesAFileWithoutASize) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const std::string sent(3000, 'x');
    ASSERT_EQ(write(ends[1], sent.data(), sent.size()), std::ssize(sent));
    close(ends[1]);

    path = "/proc/self/fd/" + std::to_string(ends[0]);
    FHeap<unsigned char> bytes;
    EXPECT_FALSE(FFile::file_read(path, bytes));
    EXPECT_EQ(contents(), sent);
    close(ends[0]);
}

TEST_F(Files, TellsFilesFromDirectories) {
    EXPECT_FALSE(FFileUtils::exists(path));
    EXPECT_TRUE(FFileUtils::mkdir(path) && FFileUtils::mkdir(path));
    EXPECT_FALSE(FFileUtils::mkdir(path + "/a/b"));
    EXPECT_TRUE(FFileUtils::exists(path, FFileUtils::kDirectory));
    EXPECT_FALSE(FFileUtils::exists(path, FFileUtils::kFile));
    EXPECT_EQ(contents(), "(unreadable)");
    EXPECT_TRUE(FFileUtils::remove(path) && FFile::file_write(path, "", 0));
    EXPECT_TRUE(FFileUtils::exists(path, FFileUtils::kFile));
    EXPECT_FALSE(FFileUtils::exists(path, FFileUtils::kDirectory));

    for (const char* given : {"dir", "dir/"}) {
        EXPECT_EQ(FFileUtils::asDirectory(given, true), "dir/");
        EXPECT_EQ(FFileUtils::asDirectory(given, false), "dir");
    }
    EXPECT_EQ(FFileUtils::asDirectory("", true), "");
}

TEST_F(Files, AnAtomicWriteNamesTheStepThatFailedAndKeepsTheOldFile) {
    const char header[] = {'o', 'l'};
    ASSERT_TRUE(FFileUtils::writeAtomically(path, {FFileUtils::bytesOf(header), Bytes{'d'}}));
    EXPECT_EQ(contents(), "old");

    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{10, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
    const auto cutShort = FFileUtils::writeAtomically(path, {Bytes(4), Bytes(20), Bytes(4)});
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_EQ(cutShort.failedStep, Step::Write);
    EXPECT_EQ(cutShort.failedPiece, 1);
    EXPECT_FALSE(FFileUtils::exists(path + "~"));

    FFileUtils::mkdir(path + "~");
    EXPECT_EQ(FFileUtils::writeAtomically(path, {Bytes(1)}).failedStep, Step::Open);
    EXPECT_EQ(FFileUtils::writeAtomically(path + "~", {Bytes(1)}).failedStep, Step::Rename);
    EXPECT_FALSE(FFileUtils::exists(path + "~~"));
    EXPECT_EQ(contents(), "old");
}

TEST_F(Files, AnAtomicWriteReplacesAStaleTemporaryThatItCannotWrite) {
    ASSERT_TRUE(FFile::file_write(path, "old", 3));
    ASSERT_TRUE(FFile::file_write(path + "~", "stale", 5));
    std::filesystem::permissions(path + "~", std::filesystem::perms::owner_read | std::filesystem::perms::others_read);
    // Root may write anything, so the write runs as a player who owns the folder but not the temporary in it.
    constexpr uid_t kPlayer = 65534;
    const bool isRoot = geteuid() == 0;
    if (isRoot) {
        ASSERT_EQ(chown(folder.c_str(), kPlayer, kPlayer), 0);
        ASSERT_EQ(seteuid(kPlayer), 0);
    }
    const FFileUtils::WriteResult written = FFileUtils::writeAtomically(path, {FFileUtils::bytesOfText("new")});
    if (isRoot) {
        ASSERT_EQ(seteuid(0), 0);
    }

    EXPECT_EQ(written.failedStep, Step::None);
    EXPECT_EQ(contents(), "new");
    EXPECT_FALSE(FFileUtils::exists(path + "~"));
}

}  // namespace
