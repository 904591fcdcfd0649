// A picture and its stored progress, opened in the painting screen and coloured. A run takes many frames, so none is
// spent on files that their readers refuse: the files are sound, and what varies is whether they fit each other.

#include "App/services/PictureFiles.h"
#include "tests/fuzz/OpenContainer.h"
#include "tests/fuzz/SaveFiles.h"
#include "tests/fuzz/Screens.h"
#include "tests/support/GamePlayer.h"

namespace {

constexpr int64_t kPid = 1;
constexpr int kMaxStrokes = 4;

/// The bytes of an input's first piece. Sizes are stored less one.
enum Field { Strokes, Width, Height, Colours, ImageWidth, ImageHeight, ImageColours, OrderWidth };

Harness* gApp = nullptr;

std::string container(std::string_view fields, std::string_view indices) {
    using Open = OpenContainer;
    const auto size = [fields](Field field) { return fuzz::byteAt(fields, field) + 1; };
    constexpr Open::Colours kinds[] = {Open::Rgb, Open::Rgba, Open::Grey, Open::GreyAlpha};
    const std::string image =
        Open::png(size(ImageWidth), size(ImageHeight), kinds[fuzz::byteAt(fields, ImageColours) % 4], "pixel");
    const std::string palette = fuzz::repeated("palette", size(Colours) * size_t{3});
    const std::string plane = Open::png(size(Width), size(Height), Open::Grey, indices);
    return Open{"", "", image, palette, plane}.sealed();
}

}  // namespace

std::vector<std::string> fuzz::setUp() {
    using namespace std::string_view_literals;
    gApp = startApp();
    runSql(AppUtils::shared->database, "INSERT INTO pictures (pid, spid) VALUES (1, 1)");
    const std::string_view painted = SaveFiles::kPartlyPainted;
    return {
        Pieces::join({"\3\2\1\1\1\1\0\2"sv, "\0\1"sv, "", "", R"({"description":"A fox"})"}),
        Pieces::join({"\4\50\50\3\7\1\1\50"sv, "\0\1\2\2"sv, painted, painted}),
        Pieces::join({"\1\0\0\0\0\0\2\0"sv, "\0"sv, "\xff", "\1"}),
        Pieces::join({"\2\xff\0\x20\0\xff\3\1"sv, "\0\x20"sv, "\x80", painted}),
    };
}

void fuzz::run(std::string_view input) {
    Pieces pieces(input);
    const std::string_view fields = pieces.next();
    const int width = byteAt(fields, Width) + 1;
    const int height = byteAt(fields, Height) + 1;
    require(AppUtils::commitUnfinishedGame(), "the game before is recovered");
    placeFile(PictureFiles::game(kPid), container(fields, pieces.next()));
    const std::string_view progress = pieces.next();
    placeFile(PictureFiles::progress(kPid), progress.empty() ? "" : SaveFiles::progress(width, height, progress));
    placeFile(PictureFiles::order(kPid), SaveFiles::order(byteAt(fields, OrderWidth) + 1, height, pieces.next()));
    placeFile(PictureFiles::description(kPid), pieces.next());

    if (!showScreen<GameScene>(*gApp, [](GameScene& game) { return game.load(kPid, 1, false, "fuzz"); })) return;
    GamePlayer player(*gApp);
    player.tapButton("btnHelp");
    const int strokes = byteAt(fields, Strokes) % (kMaxStrokes + 1);
    for (int i = 0; i < strokes && !player.game().isCompleted(); ++i) player.rubActiveColor();
    gApp->step(2, 1);
}
