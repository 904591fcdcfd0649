#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "App/services/AppSettings.h"
#include "App/services/AppUtils.h"
#include "App/services/PictureFiles.h"
#include "tests/support/Containers.h"
#include "tests/support/GamePlayer.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/Sql.h"

/// A small picture of three upright bands: red, green and blue from the left, 60, 40 and 20 map pixels wide. Its
/// palette is in another order, and has a fourth colour that no pixel uses.
namespace Bands {

inline constexpr int64_t kPid = 10;
inline constexpr int64_t kSpid = 777;
inline constexpr int kWidth = 120;
inline constexpr int kHeight = 80;

enum Color { Blue, Red, Green, Unused };
inline const std::vector<uint8_t> kPalette{0, 0, 200, 200, 0, 0, 0, 200, 0, 9, 9, 9};

inline Color colorAt(int x) {
    return x < 60 ? Red : x < 100 ? Green : Blue;
}

inline FImage plane() {
    FImage image = filledImage(kWidth, kHeight, 1, 0);
    for (int i = 0; i < image.pixels.count; ++i) image.pixels[i] = colorAt(i % kWidth);
    return image;
}

/// The container's file. The picture has twice the map's resolution.
inline std::string container(const std::vector<uint8_t>& palette = kPalette, const FImage& indices = plane()) {
    FImage picture = filledImage(2 * kWidth, 2 * kHeight, 3, 0);
    for (int i = 0; i < picture.pixels.count; ++i) picture.pixels[i] = kPalette[colorAt(i / 6 % kWidth) * 3 + i % 3];
    const FHeap<uint8_t> bytes = makeContainer(picture, palette, indices);
    return {bytes.begin(), bytes.end()};
}

/// Starts a new player's app, and goes on from its tutorial to this picture.
inline GamePlayer install(Harness& app) {
    GamePlayer tutorial(app);
    runSql(AppUtils::shared->database, "INSERT INTO pictures (pid, spid) VALUES (10, 777)");
    writeFile(PictureFiles::game(kPid), container());
    return GamePlayer::open(app, kPid, kSpid);
}

inline GamePlayer reopen(Harness& app, bool restart = false) {
    return GamePlayer::open(app, kPid, kSpid, restart);
}

inline double storedProgress() {
    return std::stod(selectAll(AppUtils::shared->database, "progress FROM pictures WHERE pid = 10").at(0));
}

}  // namespace Bands

/// Small, because drawing is most of what these tests cost.
inline const HarnessOptions kSmallPhone{.size = {320, 568}};

inline std::vector<std::string> storedValues(const std::string& columnAndRest) {
    return selectAll(AppUtils::shared->database, columnAndRest);
}

inline int64_t activeSavePid() {
    return AppSettings::get<int64_t>("asavepid");
}
