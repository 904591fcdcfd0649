/*
 * Renders SVG files by running rsvg-convert as a child process and waiting for it. Both functions
 * let it write to a file of another name first, so that a failed run leaves no PNG where callers
 * look for one.
 */
#include "tools/Svg.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "tools/PackError.h"
#include "tools/PackFiles.h"

namespace {

bool runProgram(std::vector<std::string> words) {
    std::vector<char*> arguments;
    // The list holds bare pointers into `words`, which therefore has to stay unchanged until the
    // child has started. The null behind them marks the end.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t child = 0;
    int status = 0;
    // A program that cannot be started, that is ended by a signal or that exits with another code
    // than 0 counts as failed.
    return posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0 &&
           waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void convert(const std::string& svgPath, const std::string& pngPath, std::vector<std::string> size) {
    size.insert(size.begin(), "rsvg-convert");
    // The "--" ends the options, so a path that starts with "-" is still taken as a file.
    size.insert(size.end(), {"--output", pngPath, "--", svgPath});
    if (runProgram(std::move(size))) return;
    // The program may have begun the file before it failed.
    std::filesystem::remove(pngPath);
    throw PackError(svgPath, "rsvg-convert could not render it");
}

}  // namespace

void renderSvg(const std::string& svgPath, const std::string& pngPath, double zoom) {
    std::filesystem::create_directories(std::filesystem::absolute(pngPath).parent_path());
    // It lies in the same folder, so the rename stays within one file system and swaps the
    // finished picture in at once. The atlas cache takes a PNG that exists as complete.
    const std::string unfinished = pngPath + "~";
    convert(svgPath, unfinished, {"--zoom", std::to_string(zoom)});
    std::filesystem::rename(unfinished, pngPath);
}

std::string renderSvgToFit(const std::string& svgPath, int side) {
    std::string pngPath = std::filesystem::temp_directory_path() / "rubitint-pack-XXXXXX";
    // mkstemp makes the file and puts its real name into `pngPath`. When it fails it gives -1,
    // which close refuses, so one check covers both calls.
    if (close(mkstemp(pngPath.data())) != 0) throw PackError(pngPath, "cannot be made");
    // Both sides are limits: with `side` 256, a drawing of 200 x 100 becomes 256 x 128.
    convert(svgPath, pngPath,
            {"--width", std::to_string(side), "--height", std::to_string(side), "--keep-aspect-ratio"});
    std::string png = readFile(pngPath);
    std::filesystem::remove(pngPath);
    return png;
}
