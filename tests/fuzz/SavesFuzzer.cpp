// The save files of one picture as a run of the app finds them: through recovery, the savers and the library's icon.

#include "tests/fuzz/SaveFiles.h"

#include "App/services/AppSettings.h"
#include "App/services/GameActiveSave.h"
#include "App/services/GameActiveSaveAnimation.h"
#include "App/services/IconTextureManager.h"
#include "App/services/MapFile.h"
#include "App/services/PictureFiles.h"
#include "App/services/SettingKeys.h"
#include "tests/fuzz/OpenContainer.h"

using fuzz::require;
using Map = FImageBuffer<uint8_t>;

namespace {

constexpr int64_t kPid = 1;
constexpr int kWidth = 4;
constexpr int kHeight = 3;

RunningHub* gApp = nullptr;

/// Does with the saves what start-up does.
void restart() {
    // Written on every call, so that the second restart of a run names the same picture as the
    // first.
    AppSettings::set(SettingKeys::activeSavePid, kPid);
    GameActiveSave::shared.initialize();
    GameActiveSaveAnimation::shared.initialize();
    require(AppUtils::commitUnfinishedGame(), "no save file keeps the next game from starting");
}

void showIcon() {
    // Outlives the run, so an icon is made only when the thumbnail differs from that of the run
    // before. It starts empty, which means that an empty thumbnail in the first run is skipped
    // too.
    static std::string shownThumbnail;
    const std::string thumbnail = readFile(PictureFiles::progressThumbnail(kPid));
    // An icon takes frames, which would slow the search among the other files.
    if (std::exchange(shownThumbnail, thumbnail) == thumbnail) return;

    const IconUrl url = IconUrl::installed(kPid);
    gApp->hub.icons->resetInstalled(kPid);
    const auto icon = gApp->hub.icons->get<IconTextureTask>(url.assid(), 0, url);
    icon->allow(true);
    require(gApp->finish(icon), "an icon shows whatever its thumbnail holds");
}

// A progress file that cannot be read counts as a picture not yet begun. One that can be read
// brings its own size, so callers must use the size of the map and not `kWidth` and `kHeight`.
Map storedOrBlankMap() {
    Map map;
    if (MapFile::readProgress(PictureFiles::progress(kPid), map) == MapFile::ReadResult::Read) return map;
    map.alloc(kWidth, kHeight, 1);
    map.pixels.fill0();
    return map;
}

// Paints the bottom row as one stroke. Both savers are started for this map first; then each pixel
// is set in the map and reported to the recorder within one block, and the whole map is saved
// last. The caller's map is changed, so it can be compared with what a restart brings back.
void paintLastRow(Map& map) {
    GameActiveSaveAnimation& recorder = GameActiveSaveAnimation::shared;
    require(GameActiveSave::shared.start(map.width, map.height) && recorder.start(map, kPid, true), "the savers start");
    recorder.blockStart();
    for (int x = 0; x < map.width; ++x) {
        *map.pixelAt(x, map.height - 1) = UINT8_MAX;
        recorder.blockDrawPixel(x, map.height - 1);
    }
    recorder.blockCommit();
    require(GameActiveSave::shared.save(map), "a stroke is saved");
}

// Records the map as a finished picture, commits it and loads the replay from the file. The `&&`
// keeps this order and stops at the first step that fails.
void requireCompletes(const Map& map) {
    GameActiveSaveAnimation& recorder = GameActiveSaveAnimation::shared;
    FImage order;
    require(recorder.start(map, kPid, true) && recorder.commit(kPid, true, nullptr) &&
                GameActiveSaveAnimation::loadAnimation(kPid, order),
            "a completed picture has a replay");
    // Compared before the loop, which reads both images with one index.
    require(order.width == map.width && order.height == map.height, "the replay is as large as the map");
    for (long long i = 0; i < map.pixels.count; ++i) {
        // Checked in one direction only: the replay may hold pixels that are blank in the map.
        require(map.pixels[i] == 0 || order.pixels[i] != 0, "every painted pixel is in the replay");
    }
}

}  // namespace

std::vector<std::string> fuzz::setUp() {
    gApp = new RunningHub;
    runSql(gApp->hub.database, "INSERT INTO pictures (pid, spid) VALUES (1, 1)");
    const std::string icon = OpenContainer::png(2, 2, OpenContainer::Rgb, "rgb");
    writeFile(PictureFiles::icon(kPid), OpenContainer{"", "", icon, "", ""}.sealed());

    const std::string active = SaveFiles::twoSlots(kWidth, kHeight);
    const std::string progress = SaveFiles::progress(kWidth, kHeight);
    const std::string order = SaveFiles::order(kWidth, kHeight);
    // The seeds are a game with both active saves, one that has only its stored files, and a lone
    // active save of 1 by 200, a size unlike the 4 by 3 of the others.
    return {Pieces::join({active, active, progress, order, order, progress}),
            Pieces::join({"", "", progress, order, order, progress}), Pieces::join({SaveFiles::twoSlots(1, 200)})};
}

void fuzz::run(std::string_view input) {
    Pieces pieces(input);
    // The paths stand in the order in which `setUp` joins its pieces. If only one of the two lists
    // changes, the seeds land in the wrong files.
    for (const std::string& path :
         {gApp->document("asave"), gApp->document("asaveAnimation"), PictureFiles::progress(kPid),
          PictureFiles::order(kPid), PictureFiles::completedOrder(kPid), PictureFiles::progressThumbnail(kPid)}) {
        placeFile(path, pieces.next());
    }
    // The icon and the replay are read before `restart`, while the files still hold the input's
    // own bytes.
    showIcon();
    FImage replay;
    GameActiveSaveAnimation::loadAnimation(kPid, replay);

    restart();
    Map map = storedOrBlankMap();
    paintLastRow(map);
    // Nothing commits the game between the stroke and this restart, which is what makes it a
    // crash.
    restart();
    // If the progress were lost, the map read here would be blank and could not equal one whose
    // last row is 255.
    require(std::ranges::equal(storedOrBlankMap().pixels.span(), map.pixels.span()), "a stroke survives a crash");
    requireCompletes(map);
}
