/*
 * These tests run file helpers against the real file system, inside a scratch folder that each
 * test makes in SetUp and removes in TearDown. The plain tests check opening, transfers, sizes and
 * the difference between files and folders. The atomic ones check a write that goes to a
 * temporary, the target's name plus "~", and is then renamed over the target. They make one step
 * fail at a time, then check which step is reported and that the old contents remain. Some of them
 * change process-wide state, the file size limit and the effective user, and must put it back
 * before going on.
 */
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include "mod/core/FFileUtils.h"
#include "tests/mod/core/CoreTesting.h"

namespace {

using Step = FFileUtils::WriteResult::Step;

class Files : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the generated name over the X's in place, so folder holds the real name
        // from here on.
        ASSERT_NE(mkdtemp(folder.data()), nullptr);
        // Nothing is created at this path, so a test starts with a missing file.
        path = folder + "/file";
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // A failed read gives a marker text instead of an empty string, so an unreadable file can't
    // pass for an empty one.
    static std::string textIn(const std::string& file) {
        std::string text;
        return FFile::file_read(file, text) ? text : "(unreadable)";
    }
    std::string contents() const { return textIn(path); }

    std::string folder = testing::TempDir() + "core-files-XXXXXX";
    std::string path;
};

TEST_F(Files, ATransferSucceedsOnlyWhole) {
    FFile file;
    char buffer[10] = {};
    // With nothing open, even transfers of zero bytes must fail. The chain is false only if each
    // call is.
    EXPECT_FALSE(file.openr(path) || file.read2(buffer, 0) || file.write2(buffer, 0) || file.trunc(0));
    EXPECT_EQ(file.getSize(), 0);

    ASSERT_TRUE(FFile::file_write(path, "abcdef", 6));
    ASSERT_TRUE(file.openrw(path));
    // The write at the current position turns "abcdef" into "Abcdef" and moves on to 1, and
    // writeAt then makes it "AbcdEf".
    EXPECT_TRUE(file.read2(buffer, 0) && file.write2("A", 1) && file.writeAt(4, "E", 1));
    EXPECT_EQ(file.getSize(), 6);
    // Reading goes on from position 1 and gives "bc", which shows that writeAt didn't move the
    // position. readAt adds "dE" from offset 3, and the zeroed buffer ends the string.
    EXPECT_TRUE(file.read2(buffer, 2) && file.readAt(3, buffer + 2, 2));
    EXPECT_STREQ(buffer, "bcdE");
    // Position 3 leaves three bytes, so a request for four is a failure and not a short read.
    EXPECT_FALSE(file.read2(buffer, 4));
    EXPECT_TRUE(file.trunc(5));
    EXPECT_EQ(contents(), "AbcdE");

    // 5 << 30 is 5368709120, which a 32-bit offset can't hold. Seeking past the end doesn't make
    // the file longer.
    constexpr long long kBeyond32Bits = 5LL << 30;
    EXPECT_EQ(file.seek(kBeyond32Bits, SEEK_SET), kBeyond32Bits);

    ASSERT_TRUE(file.openw(path));
    FHeap<unsigned char> bytes;
    // The stale item shows that reading an empty file succeeds and also clears the destination.
    bytes.add(1);
    EXPECT_TRUE(FFile::file_read(path, bytes));
    EXPECT_TRUE(bytes.isEmpty());
    // Linux refuses writes to /dev/full for want of space, so the failure must reach the caller.
    EXPECT_FALSE(FFile::file_write("/dev/full", "a", 1));
}

TEST_F(Files, OnlyAStringTakesAFileWithoutASize) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    // Small enough for the pipe's own buffer, so the write returns although nobody is reading yet.
    const std::string sent(3000, 'x');
    ASSERT_EQ(write(ends[1], sent.data(), sent.size()), std::ssize(sent));
    // Without this the reader would wait for more data and not see the end.
    close(ends[1]);

    // The name opens the same pipe again through its descriptor, so ends[0] must stay open until
    // both reads are done.
    path = "/proc/self/fd/" + std::to_string(ends[0]);
    FHeap<unsigned char> bytes;
    // The pipe reports no size, and this read must fail without taking any bytes, because the next
    // line still expects all 3000.
    EXPECT_FALSE(FFile::file_read(path, bytes));
    EXPECT_EQ(contents(), sent);
    close(ends[0]);
}

TEST_F(Files, TellsFilesFromDirectories) {
    EXPECT_FALSE(FFileUtils::exists(path));
    // The second call finds the folder in place and counts that as success.
    EXPECT_TRUE(FFileUtils::mkdir(path) && FFileUtils::mkdir(path));
    // Missing parents are not created.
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
    // An empty name stays empty, since adding a slash would turn it into the root folder.
    EXPECT_EQ(FFileUtils::asDirectory("", true), "");
}

TEST_F(Files, AnAtomicWriteNamesTheStepThatFailedAndKeepsTheOldFile) {
    const char header[] = {'o', 'l'};
    // The pieces are joined in order: two bytes from the array and one more make "old".
    ASSERT_TRUE(FFileUtils::writeAtomically(path, {FFileUtils::bytesOf(header), Bytes{'d'}}));
    EXPECT_EQ(contents(), "old");

    // Passing the size limit raises this signal, which ends the process by default. Once it is
    // ignored, the write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops. Lowering the hard one could not be undone without privileges.
    const rlimit tight{10, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
    // The first piece ends at byte 4, and the second would reach 24, past the limit of 10, so the
    // failed piece is number 1 counting from 0.
    const auto cutShort = FFileUtils::writeAtomically(path, {Bytes(4), Bytes(20), Bytes(4)});
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_EQ(cutShort.failedStep, Step::Write);
    EXPECT_EQ(cutShort.failedPiece, 1);
    EXPECT_FALSE(FFileUtils::exists(path + "~"));

    // A folder at the temporary's name makes the first step fail.
    FFileUtils::mkdir(path + "~");
    EXPECT_EQ(FFileUtils::writeAtomically(path, {Bytes(1)}).failedStep, Step::Open);
    // Here the folder is the target itself. Its temporary "~~" can be written, but a file can't be
    // renamed over a folder, and the temporary must then be removed.
    EXPECT_EQ(FFileUtils::writeAtomically(path + "~", {Bytes(1)}).failedStep, Step::Rename);
    EXPECT_FALSE(FFileUtils::exists(path + "~~"));
    EXPECT_EQ(contents(), "old");
}

TEST_F(Files, AnAtomicWriteMakesItsTemporaryAfreshWhateverStandsAtItsName) {
    namespace fs = std::filesystem;
    // Root may write anything, so the writes run as a player who owns the folder but nothing in it. What lies outside
    // the folder, and the pipe, the player may write, so that only a write through them could change them.
    constexpr uid_t kPlayer = 65534;
    const bool isRoot = geteuid() == 0;
    const std::string outside = folder + "/outside/file";
    const std::string temporary = path + "~";
    // The function puts something at the temporary's name, and isWritten tells whether the write
    // should succeed in spite of it.
    struct Case {
        const char* what;
        std::function<void()> put;
        bool isWritten;
    };
    const Case cases[] = {
        {"a stale file of another owner that cannot be written",
         [&] {
             ASSERT_TRUE(FFile::file_write(temporary, "stale", 5));
             fs::permissions(temporary, fs::perms::owner_read | fs::perms::others_read);
         },
         true},
        {"a link to a file outside", [&] { fs::create_symlink(outside, temporary); }, true},
        {"a link to nothing", [&] { fs::create_symlink(folder + "/outside/none", temporary); }, true},
        {"a hard link to a file outside", [&] { fs::create_hard_link(outside, temporary); }, true},
        {"a named pipe",
         [&] {
             // The umask would trim a mode given here, so the permissions are set separately.
             ASSERT_EQ(mkfifo(temporary.c_str(), 0), 0);
             fs::permissions(temporary, fs::perms::all);
         },
         true},
        {"a folder", [&] { fs::create_directory(temporary); }, false},
    };
    for (const Case& given : cases) {
        SCOPED_TRACE(given.what);
        // Each case rebuilds the whole folder, so nothing left by the case before, its owner
        // included, carries over.
        fs::remove_all(folder);
        ASSERT_TRUE(fs::create_directories(folder + "/outside"));
        ASSERT_TRUE(FFile::file_write(path, "old", 3) && FFile::file_write(outside, "outside", 7));
        fs::permissions(folder + "/outside", fs::perms::all);
        fs::permissions(outside, fs::perms::all);
        given.put();
        // A pipe with a reader takes the write at once, so a write through it shows rather than hangs.
        const int reader = ::open(temporary.c_str(), O_RDONLY | O_NONBLOCK);
        if (isRoot) {
            // The change of owner needs root, so it comes before the switch. It covers the folder
            // alone and leaves its entries with root.
            ASSERT_EQ(chown(folder.c_str(), kPlayer, kPlayer), 0);
            ASSERT_EQ(seteuid(kPlayer), 0);
        }
        const FFileUtils::WriteResult written = FFileUtils::writeAtomically(path, {FFileUtils::bytesOfText("new")});
        if (isRoot) {
            // Only the effective user was changed, so root can be taken back. The next case needs
            // it to set up.
            ASSERT_EQ(seteuid(0), 0);
        }
        if (reader >= 0) close(reader);

        EXPECT_EQ(written.failedStep, given.isWritten ? Step::None : Step::Open);
        // Reading what is not a file of its own could wait for ever.
        const bool isFile = fs::is_regular_file(fs::symlink_status(path));
        EXPECT_TRUE(isFile);
        if (isFile) {
            EXPECT_EQ(contents(), given.isWritten ? "new" : "old");
        }
        EXPECT_EQ(textIn(outside), "outside");
        EXPECT_FALSE(fs::exists(folder + "/outside/none"));
        // The temporary is gone after a success, while the folder that blocked the write stays
        // where it was.
        EXPECT_EQ(fs::exists(fs::symlink_status(temporary)), !given.isWritten);
    }
}

}  // namespace
