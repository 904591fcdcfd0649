#include "App/library/PictureInstaller.h"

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

enum InstallError {
    RowNotInserted = 389,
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
    return !game.mainImage.isEmpty() && !game.values.isEmpty() && !game.secondImage.isEmpty();
}

bool isShowable(const HContentImage& icon) {
    return !icon.mainImage.isEmpty();
}

bool verifyContainer(const std::string& path, bool (*isComplete)(const HContentImage&)) {
    HContentImage container;
    if (!container.loadCacheFile(path)) return false;
    if (isComplete(container)) return true;
    FFileUtils::remove(path);
    return false;
}

bool verifyDescription(const std::string& path) {
    std::string text;
    Json::Value document;
    if (FFile::file_read(path, text) && FJson::parse(text, document)) return true;
    FFileUtils::remove(path);
    return false;
}

}  // namespace

bool verifyDownloadedPicture(DownloadedPicture& picture) {
    if (picture.descriptionFile && !verifyDescription(*picture.descriptionFile)) picture.descriptionFile.reset();
    const bool isGameSound = verifyContainer(picture.gameFile, isPlayable);
    const bool isIconSound = verifyContainer(picture.iconFile, isShowable);
    return isGameSound && isIconSound;
}

InstallResult installPicture(const DownloadedPicture& picture) {
    SQL::DataBase& database = AppUtils::shared->database;
    int64_t pid = 0;
    if (!SQL::Query().Insert("pictures").Bind("spid", 0).Values().execute(database, &pid)) {
        return failure(RowNotInserted, kDatabaseMessage);
    }

    if (!AppUtils::fileCopy(picture.gameFile, PictureFiles::game(pid))) return failure(GameNotCopied, kCopyMessage);
    if (!AppUtils::fileCopy(picture.iconFile, PictureFiles::icon(pid))) return failure(IconNotCopied, kCopyMessage);
    if (picture.descriptionFile && !AppUtils::fileCopy(*picture.descriptionFile, PictureFiles::description(pid))) {
        return failure(DescriptionNotCopied, kCopyMessage);
    }

    SQL::Query update;
    update.Update("pictures").Eq(SQL::Field("spid"), picture.spid).Where().Eq(SQL::Field("pid"), pid);
    if (!update.execute(database)) return failure(RowNotUpdated, kDatabaseMessage);
    return {.pid = pid};
}
