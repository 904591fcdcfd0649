/*
 * Packs the listed pictures in parallel into the content folder, through a cache if there is one,
 * and deletes the picture files that none of them produced. The order of steps matters: the
 * tutorial files are copied from what packing has just written, and the catalogue comes last, so a
 * step that throws leaves the previous one in place.
 */
#include "tools/pictures/CataloguePacker.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <iostream>

#include "mod/FEPlayer/FJson.h"
#include "tools/PackError.h"
#include "tools/PackFiles.h"
#include "tools/Parallel.h"
#include "tools/pictures/PictureList.h"

namespace {

constexpr std::array<int64_t, 3> kTutorialIds{880, 3266, 2401};

/// A picture's files from the cache, which is first brought up to date.
ServerFiles packThroughCache(const PictureSource& picture, const std::string& cache) {
    const std::string entry = cache + '/' + std::to_string(picture.id);
    const std::string stampPath = entry + ".packed-from";
    // The stamp contains the whole source file, so a change to its bytes, to the description or to
    // the recipe number packs the picture again.
    const std::string stamp =
        std::to_string(kPictureRecipe) + '\n' + picture.description + '\n' + readFile(picture.path);
    if (!std::filesystem::exists(stampPath) || readFile(stampPath) != stamp) {
        std::cout << "Packing " + picture.path + '\n' << std::flush;
        // The stamp is removed first and written last. A run that breaks off in between leaves
        // none, so a half-written entry is not taken for a finished one.
        std::filesystem::remove(stampPath);
        writeServerFiles(entry, packPicture(picture));
        writeFile(stampPath, stamp);
    }

    ServerFiles files;
    // Cutting off the folder and its slash restores the relative names: "cache/880/imgs/x" becomes
    // "imgs/x".
    for (const std::string& path : listFiles(entry)) files[path.substr(entry.size() + 1)] = readFile(path);
    return files;
}

void packPictures(const PictureList& list, const CatalogueFolders& folders) {
    // Each picture has a set of its own, so the threads need no lock; the sets are merged once all
    // are done.
    std::vector<std::set<std::string>> written(list.pictures.size());
    inParallel(list.pictures.size(), [&](size_t i) {
        const PictureSource& picture = list.pictures[i];
        const ServerFiles files =
            folders.cache.empty() ? packPicture(picture) : packThroughCache(picture, folders.cache);
        writeServerFiles(folders.content, files);
        for (const auto& file : files) written[i].insert(folders.content + '/' + file.first);
    });

    std::set<std::string> kept;
    for (std::set<std::string>& paths : written) kept.merge(paths);
    for (const char* level : {"/imgs", "/imgs-l256"}) removeOtherFiles(folders.content + level, kept);
}

void writeTutorial(const PictureList& list, int64_t tutorialId, const CatalogueFolders& folders) {
    const std::string id = std::to_string(tutorialId);
    if (std::ranges::count(list.pictures, tutorialId, &PictureSource::id) == 0) {
        throw PackError(folders.source + "/list.json", "the tutorial picture " + id + " is not listed");
    }
    const auto copy = [&](const std::string& served, const std::string& shipped) {
        writeFile(folders.assets + "/bins/c-tutorial-" + shipped, readFile(folders.content + served));
    };
    // One size ships for all devices, so it is the one that every GPU can hold.
    copy("/imgs/c" + id + "g1024", 'g' + id);
    copy("/imgs-l256/c" + id + "g1024", 'g' + id + "-l256");
    copy("/imgs/c" + id + 'i', 'i' + id);
    copy("/imgs/c" + id + 'n', 'n' + id);
}

}  // namespace

void packCatalogue(const CatalogueFolders& folders) {
    const PictureList list = PictureList::read(folders.source);
    packPictures(list, folders);
    if (!folders.assets.empty()) {
        for (const int64_t id : kTutorialIds) writeTutorial(list, id, folders);
        writeFile(folders.assets + "/bins/tags.jdb", FJson::write(list.tagCatalogue()));
        writeFile(folders.assets + "/preparedinfo.json", FJson::write(list.descriptions()));
    }
    writeFile(folders.content + "/main_android_2.0.0.json", FJson::write(list.catalogue()));
}
