#include "App/services/PictureCompletion.h"

#include <cstdint>
#include <vector>

#include "App/services/AppSettings.h"
#include "App/services/AppUtils.h"
#include "App/services/GameActiveSave.h"
#include "App/services/GameActiveSaveAnimation.h"
#include "App/services/PictureFiles.h"
#include "App/services/SettingKeys.h"
#include "mod/sql/Query.h"
#include "mod/sql/Transaction.h"

namespace {

/// int64: the picture in "asavepid" once the rows of its completion are written, until the saves are let go. A later
/// attempt then writes them no more.
constexpr char kRowsWrittenPid[] = "asavecompleted";

constexpr char kSource[] = "PictureCompletion.storePending";
constexpr int kRowsNotWritten = 10;
constexpr int kSavesNotLetGo = 20;

bool fail(int code) {
    AppUtils::internalError(kSource, code);
    return false;
}

bool writeRows(int64_t pid) {
    SQL::DataBase& database = AppUtils::shared->database;
    const SQL::Naked now("CURRENT_TIMESTAMP");
    SQL::Query picture;
    picture.Update("pictures").Eq(SQL::Field("progress"), 1.0).Comma().Eq(SQL::Field("completedstamp"), now).Comma();
    picture.Eq(SQL::Field("lasttouch"), now).Where().Eq(SQL::Field("pid"), pid);
    SQL::Query history;
    history.addkeyword(
        "INSERT INTO pictures_history (spid, completedstamp) SELECT spid, CURRENT_TIMESTAMP FROM pictures");
    history.Where().Eq(SQL::Field("pid"), pid);

    SQL::Transaction transaction(database);
    return picture.execute(database) && history.execute(database) &&
           AppSettings::set(SettingKeys::isSomePictureCompleted, true) && AppSettings::set(kRowsWrittenPid, pid) &&
           transaction.commit();
}

/// Together, so that the mark of written rows never outlives the game it belongs to.
bool letGoOfSaves() {
    SQL::Transaction transaction(AppUtils::shared->database);
    return AppSettings::set(SettingKeys::activeSavePid, 0) && AppSettings::set(kRowsWrittenPid, 0) &&
           transaction.commit();
}

/// The rest, once the rows are written. A file that cannot be removed now is left to removeLeftovers(): no reader
/// takes it for a completed picture's progress, and holding the saves for it would stop every other game.
bool removeProgressAndLetGo(int64_t pid) {
    PictureFiles::removeProgress(pid);
    return letGoOfSaves() || fail(kSavesNotLetGo);
}

}  // namespace

bool PictureCompletion::storePending() {
    const auto pid = AppSettings::get<int64_t>(SettingKeys::activeSavePid);
    const auto rowsWrittenPid = AppSettings::get<int64_t>(kRowsWrittenPid);
    // A mark for another game than the saves' was left by a version that knew nothing of it, and must not stand.
    if (rowsWrittenPid != 0 && rowsWrittenPid != pid && !AppSettings::set(kRowsWrittenPid, 0)) return false;
    if (pid == 0) return true;

    if (rowsWrittenPid == pid) {
        // Stored but for the end of the saves, whatever has become of them since.
        if (!removeProgressAndLetGo(pid)) return false;
        GameActiveSaveAnimation::shared.start({}, 0, false);
        GameActiveSave::shared.start(0, 0);
        return true;
    }

    FImageBuffer<uint8_t> map;
    if (!GameActiveSave::shared.readCompleted(map)) return true;
    // Runs once the order is written, and while the recording that it came from is still saved.
    const auto storeTheRest = [pid] {
        return (writeRows(pid) || fail(kRowsNotWritten)) && removeProgressAndLetGo(pid);
    };
    if (!GameActiveSaveAnimation::shared.commitCompleted(pid, map, storeTheRest)) return false;
    // No longer needed: the next game starts the saves anew.
    GameActiveSave::shared.start(0, 0);
    return true;
}

void PictureCompletion::removeLeftovers() {
    // A game that is still to be committed may be a new colouring of a completed picture.
    const auto activePid = AppSettings::get<int64_t>(SettingKeys::activeSavePid);
    int64_t pid = 0;
    SQL::Query query;
    // Only the mark that a completion writes: a progress that is no number sorts above every number, and a restart
    // keeps the completedstamp of the colouring before.
    query.Select().Buff("pid", &pid).From("pictures").Where().Eq(SQL::Field("progress"), 1.0);
    query.execute(AppUtils::shared->database);
    std::vector<int64_t> completed;
    while (query.fetch()) completed.push_back(pid);
    for (const int64_t each : completed) {
        if (each != activePid) PictureFiles::removeProgress(each);
    }
}
