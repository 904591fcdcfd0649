/*
 * Carries the progress map from each stroke to the disk and at last into the picture's own files.
 * save() writes to a two-slot file and falls back on a copy in `_refused`; whoever reads the save
 * goes through _readSaved(), which prefers that copy. commit() ends with start(0, 0), which resets
 * the slot file and the copy together. Each step that reports a failure has a code of its own, so
 * a report names the step.
 */
#include "App/services/GameActiveSave.h"

#include <algorithm>
#include <numeric>

#include "App/services/AppUtils.h"
#include "App/services/MapFile.h"
#include "App/services/PictureFiles.h"
#include "mod/core/FImageResizer.h"
#include "mod/sql/Query.h"

GameActiveSave GameActiveSave::shared;

namespace {

constexpr char kFileName[] = "asave";
constexpr int kThumbnailSide = 128;
constexpr uint8_t kFullyPainted = 255;

constexpr char kInitializeSource[] = "void GameActiveSave::initialize()";
constexpr int kOpenFailed = 12;

constexpr char kStartSource[] = "bool GameActiveSave::start(int, int)";
constexpr int kStartHeaderFailed = 31;

constexpr char kSaveSource[] = "bool GameActiveSave::save(const FImageBuffer<uint8_t> &)";
constexpr int kWrongChannels = 38;
constexpr int kWrongSize = 40;
constexpr TwoSlotFile::WriteCodes kSaveCodes = {.slotA = 58, .generationA = 64, .slotB = 46, .generationB = 52};

constexpr char kCommitSource[] = "bool GameActiveSave::commit(const FImageBuffer<uint8_t> &, const int64_t, double &)";
constexpr MapFile::WriteCodes kProgressCodes = {.open = 78, .header = 86, .data = 90};
constexpr MapFile::WriteCodes kThumbnailCodes = {.open = 108, .header = 115, .data = 118};
constexpr int kRowNotUpdated = 130;

constexpr char kCommitActiveSource[] = "bool GameActiveSave::commitActive(const int64_t)";
constexpr int kRecoveryUnreadable = 150;
constexpr int kRecoveryBadSize = 161;
constexpr int kRecoveryBadData = 165;

bool fail(const char* source, int code) {
    AppUtils::internalError(source, code);
    return false;
}

bool writeMap(const std::string& path, const FImageBuffer<uint8_t>& map, const MapFile::WriteCodes& codes) {
    const MapFile::WriteResult result = MapFile::writeProgress(path, map);
    return result == MapFile::WriteResult::Written || fail(kCommitSource, codes.of(result));
}

// A failed thumbnail does not fail the commit: writeMap() reports its error, and the result is
// dropped here.
void writeThumbnail(const FImageBuffer<uint8_t>& map, int64_t pid) {
    // Cropping and resizing work in place, so they need a copy: the caller still computes the
    // painted share from the full map.
    FImageBuffer<uint8_t> thumbnail = map;
    thumbnail.cropToSquare();
    if (FImageResizer<uint8_t>::resize(thumbnail, kThumbnailSide, kThumbnailSide, thumbnail)) {
        writeMap(PictureFiles::progressThumbnail(pid), thumbnail, kThumbnailCodes);
    }
}

double paintedShare(const FImageBuffer<uint8_t>& map) {
    // An empty map would lead to a division by zero below.
    if (map.isEmpty()) return 0;
    // The type of the start value is the type of the sum. An int would overflow beyond some 8.4
    // million fully painted pixels.
    const uint64_t sum = std::accumulate(map.pixels.begin(), map.pixels.end(), uint64_t{0});
    // Partly painted pixels count in part: the values 255, 255, 0 and 0 give 510 / 1020 = 0.5.
    return static_cast<double>(sum) / (static_cast<double>(map.pixels.count) * kFullyPainted);
}

bool updateRow(int64_t pid, double progress) {
    SQL::Query query;
    query.Update("pictures").Eq(SQL::Field("progress"), progress).Comma();
    query.Eq(SQL::Field("lasttouch"), SQL::Naked("CURRENT_TIMESTAMP")).Where().Eq(SQL::Field("pid"), pid);
    return query.execute(AppUtils::shared->database) || fail(kCommitSource, kRowNotUpdated);
}

}  // namespace

void GameActiveSave::initialize() {
    if (!_file.open(AppUtils::shared->documentsDirectory + kFileName)) {
        AppUtils::internalError(kInitializeSource, kOpenFailed);
    }
}

bool GameActiveSave::start(int width, int height) {
    const TwoSlotFile::StartResult result = _file.start(width, height);
    if (result == TwoSlotFile::StartResult::HeaderFailed) AppUtils::internalError(kStartSource, kStartHeaderFailed);
    if (result != TwoSlotFile::StartResult::Started) return false;
    // Reached only once the file is ready: after a failed start the held map is still there to be
    // committed.
    _refused.clear();
    return true;
}

bool GameActiveSave::save(const FImageBuffer<uint8_t>& map) {
    // Reported but not refused: the first width * height values are still saved.
    if (map.channels != 1) AppUtils::internalError(kSaveSource, kWrongChannels);
    if (!_file.fits(map.width, map.height)) return fail(kSaveSource, kWrongSize);

    // A map with more channels is cut to its slot: the rest would run into the other one.
    const long long slotSize = std::min(map.pixels.count, 1LL * map.width * map.height);
    const std::span<const uint8_t> slot = map.pixels.span().first(slotSize);
    const TwoSlotFile::WriteResult result = _file.write(slot);
    if (result == TwoSlotFile::WriteResult::Written) {
        // The file now has the newer map. A copy left over from an earlier failure would win over
        // it in _readSaved().
        _refused.clear();
        return true;
    }
    // The game may end before its next stroke; it would take this one with it.
    if (slotSize == 1LL * map.width * map.height && _refused.alloc(map.width, map.height, 1)) {
        std::ranges::copy(slot, _refused.pixels.items);
    } else {
        // A map with fewer values than its size asks for, or one that finds no memory, is not
        // held. An older copy goes too, as it no longer is the last map given to save().
        _refused.clear();
    }
    return fail(kSaveSource, kSaveCodes.of(result));
}

bool GameActiveSave::saveAgain() {
    if (_refused.isEmpty()) return true;
    // No size check is needed: the copy passed fits() in save(), and a start() that succeeds for
    // another size clears it.
    const TwoSlotFile::WriteResult result = _file.write(_refused.pixels.span());
    if (result != TwoSlotFile::WriteResult::Written) return fail(kSaveSource, kSaveCodes.of(result));
    _refused.clear();
    return true;
}

bool GameActiveSave::commit(const FImageBuffer<uint8_t>& map, int64_t pid, double& progress) {
    // Set before the first exit, so that a progress file that could not be written reports 0.
    progress = 0;
    if (!writeMap(PictureFiles::progress(pid), map, kProgressCodes)) return false;
    writeThumbnail(map, pid);
    progress = paintedShare(map);
    // The order of the operands matters: start() discards the save and must not run unless the row
    // was updated.
    return updateRow(pid, progress) && start(0, 0);
}

bool GameActiveSave::commitActive(int64_t pid) {
    FImageBuffer<uint8_t> map;
    switch (_readSaved(map)) {
        case TwoSlotFile::ReadResult::Empty: return true;
        case TwoSlotFile::ReadResult::Read: {
            double progress = 0;
            return commit(map, pid, progress);
        }
        default: return false;
    }
}

bool GameActiveSave::readCompleted(FImageBuffer<uint8_t>& map) {
    return _readSaved(map) == TwoSlotFile::ReadResult::Read &&
           std::ranges::all_of(map.pixels, [](uint8_t painted) { return painted == kFullyPainted; });
}

TwoSlotFile::ReadResult GameActiveSave::_readSaved(FImageBuffer<uint8_t>& map) {
    using enum TwoSlotFile::ReadResult;
    // The file is not even read while a copy is held. If the copy cannot be set into `map`, that
    // is answered as BadSize.
    const TwoSlotFile::ReadResult result = _refused.isEmpty() ? _file.read(map) : map.set(_refused) ? Read : BadSize;
    switch (result) {
        // Failures met on behalf of readCompleted() are reported under commitActive's name too.
        case Unreadable: AppUtils::internalError(kCommitActiveSource, kRecoveryUnreadable); break;
        case BadSize: AppUtils::internalError(kCommitActiveSource, kRecoveryBadSize); break;
        case BadData: AppUtils::internalError(kCommitActiveSource, kRecoveryBadData); break;
        default: break;
    }
    return result;
}
