#include "tools/Svg.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "tools/PackError.h"

namespace {

bool runProgram(std::vector<std::string> words) {
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t child = 0;
    int status = 0;
    return posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0 &&
           waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

void renderSvg(const std::string& svgPath, const std::string& pngPath, double zoom) {
    std::filesystem::create_directories(std::filesystem::absolute(pngPath).parent_path());
    const std::string unfinished = pngPath + "~";
    if (!runProgram({"rsvg-convert", "--zoom", std::to_string(zoom), "--output", unfinished, "--", svgPath})) {
        throw PackError(svgPath, "rsvg-convert could not render it");
    }
    std::filesystem::rename(unfinished, pngPath);
}
