/*
 * Turns files of the download cache into an installed picture. The files are first checked by
 * loading or parsing them; an install then takes a fresh row, copies the files to paths made from
 * its pid, and writes the spid as the last step. A restore skips the row and replaces just the
 * game container. Failed installs and restores end in failure(), which reports a code for the step
 * and returns a message with pid 0.
 */
#include "App/library/PictureInstaller.h"

#include <algorithm>

#include "App/services/AppUtils.h"
#include "App/services/HContentImage.h"
#include "App/services/PictureFiles.h"
#include "mod/FEPlayer/FJson.h"
#include "mod/core/FFile.h"
#include "mod/core/FFileUtils.h"
#include "mod/sql/Query.h"

namespace {

constexpr char kSource[] =
    "void LibraryPreGamePopup::updateWaitDownload(TaskManager::Task &, TaskManager::Task::State)";

// Reported together with kSource, so each step needs a number of its own to be told apart.
enum InstallError {
    RowNotInserted = 389,
    LeftoverNotRemoved = 390,
    GameNotCopied = 395,
    IconNotCopied = 402,
    DescriptionNotCopied = 410,
    RowNotUpdated = 422,
};

constexpr char kDatabaseMessage[] = "Database error. Check free space on disk.";
constexpr char kCopyMessage[] = "File copy error. Check free space on disk.";

InstallResult failure(InstallError error, const char* message) {
    AppUtils::internalError(kSource, error);
    return {.message = message};
}

bool isPlayable(const HContentImage& game) {
    return !game.mainImage.isEmpty() && !game.values.isEmpty() && game.isPlaneWithinPalette();
}

bool isShowable(const HContentImage& icon) {
    return !icon.mainImage.isEmpty();
}

// A container that loads but lacks what `isComplete` asks for is removed here. `longestSide` is
// passed on to the loading, and callers that leave it out get the general limit.
bool verifyContainer(const std::string& path, bool (*isComplete)(const HContentImage&),
                     int longestSide = HContentImage::kLargestPictureSide) {
    HContentImage container;
    if (!container.loadCacheFile(path, longestSide)) return false;
    if (isComplete(container)) return true;
    FFileUtils::remove(path);
    return false;
}

// The parsed document is thrown away: parsing serves as the test. A file that cannot be read is
// treated like one that is not JSON.
bool verifyDescription(const std::string& path) {
    std::string text;
    Json::Value document;
    if (FFile::file_read(path, text) && FJson::parse(text, document)) return true;
    FFileUtils::remove(path);
    return false;
}

}  // namespace

NewPictureRow addPictureRow() {
    NewPictureRow row;
    // On failure the row is returned with its defaults, pid 0 and not clean.
    if (!SQL::Query().Insert("pictures").Bind("spid", 0).Values().execute(AppUtils::shared->database, &row.pid)) {
        return row;
    }
    using namespace PictureFiles;
    const int64_t pid = row.pid;
    // The containers are written over by the install.
    const std::string files[] = {description(pid), progress(pid), progressThumbnail(pid), order(pid),
                                 completedOrder(pid)};
    // Most new ids have no leftovers, and a removal that fails because there was no file is no
    // problem. What counts is that nothing exists at the path afterwards.
    const auto isGone = [](const std::string& path) { return FFileUtils::remove(path) || !FFileUtils::exists(path); };
    row.isClean = std::ranges::all_of(files, isGone);
    return row;
}

bool verifyDownloadedPicture(DownloadedPicture& picture) {
    // A bad description does not fail the picture: it is dropped, and the result depends on the
    // two containers alone.
    if (picture.descriptionFile && !verifyDescription(*picture.descriptionFile)) picture.descriptionFile.reset();
    // The side that its picture was asked at.
    const bool isGameSound = verifyContainer(picture.gameFile, isPlayable, AppUtils::shared->maxTextureSide);
    // Both checks run before the results are combined. Joined directly with &&, a bad game file
    // would keep the icon from being checked and, if bad, deleted.
    const bool isIconSound = verifyContainer(picture.iconFile, isShowable);
    return isGameSound && isIconSound;
}

InstallResult installPicture(const DownloadedPicture& picture) {
    const NewPictureRow row = addPictureRow();
    // This test comes first because a row that was not inserted is not clean either, and would
    // otherwise be reported as a leftover file.
    if (row.pid == 0) return failure(RowNotInserted, kDatabaseMessage);
    if (!row.isClean) return failure(LeftoverNotRemoved, kCopyMessage);
    const int64_t pid = row.pid;

    if (!AppUtils::fileCopy(picture.gameFile, PictureFiles::game(pid))) return failure(GameNotCopied, kCopyMessage);
    if (!AppUtils::fileCopy(picture.iconFile, PictureFiles::icon(pid))) return failure(IconNotCopied, kCopyMessage);
    if (picture.descriptionFile && !AppUtils::fileCopy(*picture.descriptionFile, PictureFiles::description(pid))) {
        return failure(DescriptionNotCopied, kCopyMessage);
    }

    SQL::Query update;
    update.Update("pictures").Eq(SQL::Field("spid"), picture.spid).Where().Eq(SQL::Field("pid"), pid);
    if (!update.execute(AppUtils::shared->database)) return failure(RowNotUpdated, kDatabaseMessage);
    return {.pid = pid};
}

// Of `picture`, just the game file is used; the caller supplies the pid of the existing row.
InstallResult restorePicture(int64_t pid, const DownloadedPicture& picture) {
    // The icon and the description were kept, and the library may be reading them.
    if (AppUtils::fileCopy(picture.gameFile, PictureFiles::game(pid))) return {.pid = pid};
    // Half a container would be taken for the whole one.
    PictureFiles::removeGame(pid);
    return failure(GameNotCopied, kCopyMessage);
}
