/*
 * Reads, writes, lists and deletes files for the packer, and turns failures into exceptions.
 * Writing compares first, so that unchanged files keep their time.
 */
#include "tools/PackFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "mod/core/FFileUtils.h"
#include "tools/PackError.h"

namespace fs = std::filesystem;

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw PackError(path, "cannot be opened");
    std::string content(fs::file_size(path), '\0');
    // The whole size is asked for at once, so a file that has become shorter since fails here
    // instead of giving half its content.
    if (!file.read(content.data(), std::ssize(content))) throw PackError(path, "cannot be read");
    return content;
}

void writeFile(const std::string& path, std::string_view content) {
    if (fs::exists(path) && readFile(path) == content) return;
    // A bare file name has an empty parent path; made absolute, it has the working folder.
    fs::create_directories(fs::absolute(path).parent_path());
    if (!FFileUtils::writeAtomically(path, {FFileUtils::bytesOfText(content)})) {
        throw PackError(path, "cannot be written");
    }
}

std::vector<std::string> listFiles(const std::string& folder) {
    std::vector<std::string> paths;
    if (!fs::is_directory(folder)) return paths;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) {
            paths.push_back(entry.path());
        }
    }
    // Folders are walked in no fixed order, and the packer's output must not depend on it.
    std::ranges::sort(paths);
    return paths;
}

void removeOtherFiles(const std::string& folder, const std::set<std::string>& kept) {
    // The list is complete before the first file goes, so no deletion disturbs the walk. Paths in
    // `kept` must begin with `folder` spelled as it is here, as they are compared as text.
    for (const std::string& path : listFiles(folder)) {
        if (!kept.contains(path)) fs::remove(path);
    }
}
