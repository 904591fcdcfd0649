/*
 * Records the order in which pixels were coloured, one byte for each: 0 for an uncoloured pixel,
 * otherwise a stamp that falls from 255 towards 1 as the recording goes on. start() readies the
 * recording, blockCommit() saves it to a two-slot file, and commit() writes it to the picture's
 * file and resets everything through start(). The recovery methods refill `_order` from the slot
 * file when memory does not have it. `_order` and `_stampedCount` must change together, because
 * the next stamp is computed from both.
 */
#include "App/services/GameActiveSaveAnimation.h"

#include <algorithm>

#include "App/services/AppUtils.h"
#include "App/services/MapFile.h"
#include "App/services/PictureFiles.h"

GameActiveSaveAnimation GameActiveSaveAnimation::shared;

namespace {

constexpr char kFileName[] = "asaveAnimation";
constexpr int64_t kFirstValue = 255;
/// The values end at 1: 0 means "not coloured".
constexpr int64_t kValueSteps = 254;

constexpr char kInitializeSource[] = "GameActiveSaveAnimation.initialize";
constexpr int kOpenFailed = 10;

constexpr char kStartSource[] = "GameActiveSaveAnimation.start";
constexpr int kResizeFailed = 10;
constexpr int kHeaderFailed = 20;
constexpr MapFile::ReadCodes kStoredOrderCodes = {.header = 30, .size = 40, .data = 50, .open = 60};

constexpr char kBlockCommitSource[] = "GameActiveSaveAnimation.blockCommit";
constexpr TwoSlotFile::WriteCodes kBlockCommitCodes = {.slotA = 10, .generationA = 20, .slotB = 30, .generationB = 40};

constexpr char kCommitSource[] = "GameActiveSaveAnimation.commit";
constexpr MapFile::WriteCodes kCommitCodes = {.open = 10, .header = 20, .data = 30};
constexpr int kResetFailed = 40;

constexpr char kCommitActiveSource[] = "GameActiveSaveAnimation.commitActive";
constexpr int kRecoveryBadSize = 10;
constexpr int kRecoveryBadData = 20;
constexpr int kRecoveryUnreadable = 30;

constexpr char kCommitCompletedSource[] = "GameActiveSaveAnimation.commitCompleted";
constexpr int kNoMemory = 10;

constexpr char kLoadSource[] = "GameActiveSaveAnimation.loadAnimation";
constexpr MapFile::ReadCodes kLoadCodes = {.header = 10, .size = 20, .data = 30, .open = 40};

/// A missing file is no fault. After a failure `order` is empty.
MapFile::ReadResult readOrder(const std::string& path, FImageBuffer<uint8_t>& order, int64_t& stampedCount,
                              const char* source, const MapFile::ReadCodes& codes) {
    const MapFile::ReadResult result = MapFile::readOrder(path, order, stampedCount);
    if (result == MapFile::ReadResult::Read) return result;
    if (result != MapFile::ReadResult::Missing) AppUtils::internalError(source, codes.of(result));
    order.clear();
    return result;
}

// Stamps are never 0, so every value other than 0 is a stamped pixel.
int64_t countStamped(const FImageBuffer<uint8_t>& order) {
    return order.pixels.count - std::count(order.pixels.begin(), order.pixels.end(), 0);
}

}  // namespace

void GameActiveSaveAnimation::initialize() {
    if (!_file.open(AppUtils::shared->documentsDirectory + kFileName)) {
        AppUtils::internalError(kInitializeSource, kOpenFailed);
    }
}

bool GameActiveSaveAnimation::start(const FImageBuffer<uint8_t>& map, int64_t pid, bool continuing) {
    const TwoSlotFile::StartResult result = _file.start(map.width, map.height);
    if (result != TwoSlotFile::StartResult::Started) {
        const bool isResize = result == TwoSlotFile::StartResult::ResizeFailed;
        AppUtils::internalError(kStartSource, isResize ? kResizeFailed : kHeaderFailed);
        return false;
    }

    // Reached only once the slot file is ready, so a failed start leaves the recording in memory
    // as it was.
    _order.clear();
    _stampedCount = 0;
    _isBlockEmpty = true;
    _isRefused = false;
    // An empty map asks for the reset alone, which is how commit() closes a recording.
    if (map.isEmpty()) return true;

    // A stored order that cannot be read now would be lost to the new recording, which replaces it.
    if (continuing && !_loadStored(pid)) return false;
    // A stored order of another size cannot be continued and gives way to zeros. The same happens
    // when nothing was loaded, since the cleared order does not match the map either.
    if (_order.width != map.width || _order.height != map.height) {
        if (!_order.alloc(map.width, map.height, 1)) return false;
        _order.pixels.fill0();
        _stampedCount = 0;
    }
    _catchUp(map);
    return true;
}

void GameActiveSaveAnimation::blockCommit() {
    if (_isBlockEmpty && !_isRefused) return;
    // Set before the write and whatever its outcome: a failure is remembered in `_isRefused`,
    // which lets the next call past the check above.
    _isBlockEmpty = true;
    _save();
}

bool GameActiveSaveAnimation::saveAgain() {
    return !_isRefused || _save();
}

bool GameActiveSaveAnimation::commit(int64_t pid, bool done, FImage* out, const std::function<bool()>& confirm) {
    // Must come before start(), which clears the order.
    if (out) out->set(_order);
    const std::string path = done ? PictureFiles::completedOrder(pid) : PictureFiles::order(pid);
    const MapFile::WriteResult result = MapFile::writeOrder(path, _order, _stampedCount);
    if (result != MapFile::WriteResult::Written) {
        AppUtils::internalError(kCommitSource, kCommitCodes.of(result));
        return false;
    }
    // Asked when the order is on disk but the slot file is not yet emptied: a refusal leaves the
    // recording in place, and a later commit writes the same file again.
    if (confirm && !confirm()) return false;
    if (start({}, 0, false)) return true;
    AppUtils::internalError(kCommitSource, kResetFailed);
    return false;
}

bool GameActiveSaveAnimation::commitActive(int64_t pid) {
    // After a refused write the order in memory is newer than the slot file. Reading the file
    // would overwrite it with the older one.
    if (_isRefused) return commit(pid, false, nullptr);
    switch (_readSaved()) {
        case TwoSlotFile::ReadResult::Empty: return true;
        case TwoSlotFile::ReadResult::Read: return commit(pid, false, nullptr);
        default: return false;
    }
}

bool GameActiveSaveAnimation::commitCompleted(int64_t pid, const FImageBuffer<uint8_t>& map,
                                              const std::function<bool()>& confirm) {
    // The recording has to match the map before it is written as the completed one; if that fails,
    // `confirm` is not called.
    return _takeRecordingOf(map) && commit(pid, true, nullptr, confirm);
}

bool GameActiveSaveAnimation::loadAnimation(int64_t pid, FImage& image) {
    int64_t stampedCount = 0;
    return readOrder(PictureFiles::completedOrder(pid), image, stampedCount, kLoadSource, kLoadCodes) ==
           MapFile::ReadResult::Read;
}

TwoSlotFile::ReadResult GameActiveSaveAnimation::_readSaved() {
    using enum TwoSlotFile::ReadResult;
    const TwoSlotFile::ReadResult result = _file.read(_order);
    // The slot file is given the pixels alone, so the count has to be recovered from them.
    if (result == Read) _stampedCount = countStamped(_order);
    switch (result) {
        case Unreadable: AppUtils::internalError(kCommitActiveSource, kRecoveryUnreadable); break;
        case BadSize: AppUtils::internalError(kCommitActiveSource, kRecoveryBadSize); break;
        case BadData: AppUtils::internalError(kCommitActiveSource, kRecoveryBadData); break;
        default: break;
    }
    return result;
}

bool GameActiveSaveAnimation::_takeRecordingOf(const FImageBuffer<uint8_t>& map) {
    const auto fits = [&] { return _order.width == map.width && _order.height == map.height; };
    // An order of this size is already in memory, and reading the slot file would overwrite it.
    if (fits()) return true;
    const TwoSlotFile::ReadResult saved = _readSaved();
    // One that cannot be read now is kept for a later attempt: only a damaged one, which the read emptied, is given up.
    if (saved != TwoSlotFile::ReadResult::Read && !_file.isEmpty()) return false;
    // Nothing usable was saved, or it has another size. The order then starts from zeros, and
    // _catchUp() stamps all coloured pixels of the map.
    if (saved != TwoSlotFile::ReadResult::Read || !fits()) {
        if (!_order.alloc(map.width, map.height, 1)) {
            AppUtils::internalError(kCommitCompletedSource, kNoMemory);
            return false;
        }
        _order.pixels.fill0();
        _stampedCount = 0;
    }
    _catchUp(map);
    return true;
}

bool GameActiveSaveAnimation::_save() {
    const TwoSlotFile::WriteResult result = _file.write(_order.pixels.span());
    // True while memory is ahead of the slot file; blockCommit(), saveAgain() and commitActive()
    // act on it.
    _isRefused = result != TwoSlotFile::WriteResult::Written;
    if (_isRefused) AppUtils::internalError(kBlockCommitSource, kBlockCommitCodes.of(result));
    return !_isRefused;
}

bool GameActiveSaveAnimation::_loadStored(int64_t pid) {
    const MapFile::ReadResult result =
        readOrder(PictureFiles::order(pid), _order, _stampedCount, kStartSource, kStoredOrderCodes);
    // A count outside 0 to the number of pixels cannot belong to this order and is taken afresh.
    // This also covers a failed read: the order is then empty, so any count but 0 is out of range
    // and becomes 0.
    if (_stampedCount < 0 || _stampedCount > _order.pixels.count) _stampedCount = countStamped(_order);
    // A missing or damaged order is no obstacle, as the recording can begin from zeros. Only an
    // unreadable one stops start().
    return result != MapFile::ReadResult::Unreadable;
}

// Gives a stamp to pixels that are coloured in the map but were never recorded. They follow in
// index order after everything stamped so far, and existing stamps stay. The map must have the
// size of the order, which both callers ensure first.
void GameActiveSaveAnimation::_catchUp(const FImageBuffer<uint8_t>& map) {
    for (long long i = 0; i < _order.pixels.count; ++i) {
        if (map.pixels[i] != 0 && _order.pixels[i] == 0) _order.pixels[i] = _nextValue();
    }
}

uint8_t GameActiveSaveAnimation::_nextValue() {
    // Spreads the stamps evenly over the values. With 1,000 pixels the first gives 254 / 1000 = 0
    // and so 255, the 500th gives 127 and so 128, the last gives 254 and so 1. Multiplying first
    // matters: dividing first would leave 0 up to the last pixel.
    const int64_t step = ++_stampedCount * kValueSteps / _order.pixels.count;
    // The cap keeps a count beyond the number of pixels from yielding 0, which would read as
    // uncoloured.
    return static_cast<uint8_t>(kFirstValue - std::min(step, kValueSteps));
}
