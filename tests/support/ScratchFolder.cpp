/*
 * Makes one temporary folder per test process on first use, removes it at exit, and offers plain
 * reading and writing of whole files.
 */
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <system_error>

namespace {

struct TemporaryFolder {
    TemporaryFolder() {
        // mkdtemp replaces the X's in place, so `path` then names the real folder.
        if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), path);
    }

    ~TemporaryFolder() {
        std::error_code ignored;
        // A forked child inherits this object and must not delete the folder that its parent still
        // uses.
        if (getpid() == owner) std::filesystem::remove_all(path, ignored);
    }

    std::string path = std::filesystem::temp_directory_path() / "rubitint-test-XXXXXX";
    const pid_t owner = getpid();
};

}  // namespace

const std::string& scratchFolder() {
    static const TemporaryFolder folder;
    return folder.path;
}

void writeFile(const std::string& path, std::string_view content) {
    // A bare file name has no parent path until it is made absolute.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    EXPECT_TRUE(file << content << std::flush) << "Cannot write " << path;
}

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}
