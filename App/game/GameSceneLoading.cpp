// Opening a picture: its container, its stored progress, the board and the palette.

#include <algorithm>

#include "App/game/ColorItem.h"
#include "App/game/GameScene.h"
#include "App/services/AppEvent.h"
#include "App/services/AppSettings.h"
#include "App/services/AppUtils.h"
#include "App/services/GameActiveSave.h"
#include "App/services/GameActiveSaveAnimation.h"
#include "App/services/MapFile.h"
#include "App/services/PictureFiles.h"
#include "App/services/SettingKeys.h"
#include "App/widgets/Prefabs.h"
#include "mod/FEPlayer/FEPlayer.h"
#include "mod/FEPlayer/FJson.h"
#include "mod/FEPlayer/assets/FEPlayerAssetShader.h"
#include "mod/engine/Sprite.h"
#include "mod/ftarvo/layout/FLayout4.h"
#include "mod/ftarvo/layout/FLayoutRoot.h"
#include "mod/ftarvocore/FTarvo.h"
#include "mod/sql/Query.h"

namespace {

constexpr char kLoadSource[] = "bool GameScene::load(const int64_t, const int64_t, bool, const std::string &)";
enum LoadCode { NoPid = 1041, NoSpid = 1042, PlaneNotOneByte = 1092 };
constexpr MapFile::ReadCodes kProgressCodes = {.header = 1114, .size = 1117, .data = 1120, .open = 1123};

/// How much larger than the picture its shadow is, and where it starts.
constexpr engine::Size kShadowGrowth{38, 40};
// The picture overlaps the shadow unevenly: 19 on both sides in width, but in height 25 where the
// shadow starts and 40 - 25 = 15 at the other end.
constexpr engine::Vec2 kShadowOrigin{-19, -25};
/// The room at either end of the row of swatches.
constexpr double kListMargin = 10;

/// Whether the picture is made of its palette's colours, the blends on their edges aside; a photo is not.
bool isFlatArtwork(const FImage& picture, std::span<const uint32_t> palette) {
    // A grid of 32 by 32 makes 1024 probes, of which 768 must hit a palette colour. The remaining
    // quarter leaves room for blended edges.
    constexpr int kProbesAcross = 32;
    constexpr int kMinMatches = kProbesAcross * kProbesAcross * 3 / 4;
    if (picture.isEmpty() || picture.channels < 3) return false;
    int matches = 0;
    for (int probe = 0; probe < kProbesAcross * kProbesAcross; ++probe) {
        // Multiplying before dividing spreads the probes evenly and keeps them inside small
        // pictures too: at a width of 16 the last column reads x = 31 * 16 / 32 = 15.
        const uint8_t* rgb = picture.pixelAt(probe % kProbesAcross * picture.width / kProbesAcross,
                                             probe / kProbesAcross * picture.height / kProbesAcross);
        matches += std::ranges::find(palette, FColor_t(rgb[0], rgb[1], rgb[2], 0).packed()) != palette.end();
    }
    return matches >= kMinMatches;
}

/// A completed picture stays completed until its new colouring is first committed.
void resetUnfinishedRow(int64_t pid) {
    SQL::Query query;
    // Before Where, Eq assigns; after it, Eq compares. A row at 0.4 goes back to 0, while one at
    // 1.0 fails the last condition and keeps its value.
    query.Update("pictures").Eq(SQL::Field("progress"), 0.0).Where().Eq(SQL::Field("pid"), pid);
    query.addkeyword("AND").Less(SQL::Field("progress"), 1.0).execute(AppUtils::shared->database);
}

/// The library offers a completed picture only for a restart.
bool isStoredAsCompleted(int64_t pid) {
    double progress = 0;
    SQL::Query query;
    query.Select().Buff("progress", &progress).From("pictures").Where().Eq(SQL::Field("pid"), pid);
    // A picture without a row counts as not completed.
    return query.fetchFirst(AppUtils::shared->database) && progress >= 1;
}

}  // namespace

bool GameScene::removePictureProgress(int64_t pid) {
    return PictureFiles::removeProgress(pid);
}

// The ids are stored first because the steps below read them from the members: the help lock asks
// by _spid, the files are found by _pid. An id of 0 is reported but does not end the load. When
// this returns false, no board or palette has been built.
bool GameScene::load(int64_t pid, int64_t spid, bool restart, const std::string& source) {
    _pid = pid;
    _spid = spid;
    _source = source;
    if (pid == 0) AppUtils::internalError(kLoadSource, NoPid);
    if (spid == 0) AppUtils::internalError(kLoadSource, NoSpid);
    _logFirstStep("starting_picture");
    _initializeHelpLock();

    if (const GameLoadFault fault = _loadPicture(restart); fault != GameLoadFault::None) {
        AppUtils::internalError("game.load", static_cast<int>(fault));
        // Such a container would fail every time; the library fetches it again, and the strokes wait for it.
        if (fault == GameLoadFault::ContainerDamaged || fault == GameLoadFault::IndexPlane) {
            PictureFiles::removeGame(pid);
        }
        return false;
    }

    _description = AppUtils::loadDescription(spid, pid);
    partOf(*_root, "btnDescription").setVisible(FJson::member(_description, "description").isString());
    _createBoard();
    // These three build on each other: the items are created with their totals, the list sorts by
    // those totals and gives out positions, and resuming chooses the first colour by position.
    _createColorItems();
    _listColorItems();
    _resumeColoring();
    AppUtils::updateLocalNotifications();
    _placeBanner();
    if (_isCompleted) _presentStoredCompletion();

    FLayoutRoot& layout = *node->fRequireComponent<FLayoutRoot>();
    // Set before the update below, so that this first layout already reaches _onLayout.
    layout.afterLayout = [this](LayoutLoopProcessor&) { _onLayout(); };
    layout.updateLayout(true);

    AppEvent started("started_picture");
    started.iparam("spid", spid).sparam("event_source", source).iparam("maxsize", _longerMapSide()).log();
    _logFirstStep("started_picture");
    return true;
}

// Everything that can fail without touching stored progress comes first: the container, then the
// memory for the map. Only after that are an earlier game's strokes committed, the old progress
// dropped on a restart, and the savers started for this picture.
GameLoadFault GameScene::_loadPicture(bool restart) {
    if (const GameLoadFault fault = _loadContent(); fault != GameLoadFault::None) return fault;
    const FImage& plane = _content.secondImage;
    FImage progress;
    if (!progress.alloc(plane.width, plane.height, 1)) return GameLoadFault::ProgressMap;

    // The savers may hold the only copy of an earlier game's strokes, and starting them would wipe it.
    if (!AppUtils::commitUnfinishedGame()) return GameLoadFault::ActiveSaveStart;
    if (restart) {
        removePictureProgress(_pid);
        resetUnfinishedRow(_pid);
        // Even when a file that was to go is still there.
        progress.pixels.fill0();
    }
    // Shown completed, and not coloured again: the library listed it before its completion was stored.
    _isCompleted = _isCompletionStored = !restart && isStoredAsCompleted(_pid);
    if (_isCompleted) progress.pixels.fill(GameCanvas::kPainted);
    // A restarted or completed picture has its map filled by now, blank or fully painted, so no
    // file is read. Missing then also means that there is nothing to continue.
    const MapFile::ReadResult stored = restart || _isCompleted ? MapFile::ReadResult::Missing : _readProgress(progress);
    if (stored == MapFile::ReadResult::Unreadable) return GameLoadFault::ProgressUnreadable;
    const bool isContinuing = stored == MapFile::ReadResult::Read;

    const GameLoadFault fault = _canvas.create(plane, _content.values.span(), std::move(progress));
    // A completed picture gets its canvas but no savers, since nothing more will be painted on it;
    // returning here with None is a success.
    if (fault != GameLoadFault::None || _isCompleted) return fault;
    return _startSavers(isContinuing);
}

GameLoadFault GameScene::_loadContent() {
    switch (_content.loadFile(PictureFiles::game(_pid), HContentImage::AllSections, AppUtils::shared->maxTextureSide)) {
        case HContentImage::FileResult::Loaded: break;
        case HContentImage::FileResult::Unreadable: return GameLoadFault::ContainerUnreadable;
        case HContentImage::FileResult::Damaged: return GameLoadFault::ContainerDamaged;
    }

    _pictureTexture = FTarvo::createTexture(_content.mainImage, false, engine::Mipmaps::Yes);
    // The probes need the pixels, so this must come before the clear. From then on the picture
    // exists only as the texture.
    _isFlatArtwork = isFlatArtwork(_content.mainImage, _content.values.span());
    _content.mainImage.clear();
    if (!_pictureTexture) return GameLoadFault::PictureTexture;

    const FImage& plane = _content.secondImage;
    if (plane.channels != 1) {
        AppUtils::internalError(kLoadSource, PlaneNotOneByte);
        return GameLoadFault::IndexPlane;
    }
    // This check is what lets _createColorItems use each byte of the plane as an index into the
    // items without a test of its own.
    return _content.isPlaneWithinPalette() ? GameLoadFault::None : GameLoadFault::IndexPlane;
}

/// `map` has its size already. After anything but Read the map is blank.
MapFile::ReadResult GameScene::_readProgress(FImage& map) const {
    // The size is taken before the read, so that the map can be set up again at that size whatever
    // a failed read left in it.
    const vec2_t<int> size{map.width, map.height};
    const MapFile::ReadResult result = MapFile::readProgress(PictureFiles::progress(_pid), map, size);
    if (result == MapFile::ReadResult::Read) return result;
    // A missing file is the ordinary case of a picture not yet begun and is not reported; the
    // other failures are, each with its own code.
    if (result != MapFile::ReadResult::Missing) AppUtils::internalError(kLoadSource, kProgressCodes.of(result));
    map.alloc(size.x, size.y, 1);
    map.pixels.fill0();
    return result;
}

// When a game continues, its stored map is saved at once, so that the new save holds the earlier
// strokes before a new one is made. The pid is written last, once both savers have started; a
// failure before that leaves the setting as it was.
GameLoadFault GameScene::_startSavers(bool isContinuing) {
    const FImage& map = _canvas.progress();
    if (!GameActiveSave::shared.start(map.width, map.height)) return GameLoadFault::ActiveSaveStart;
    if (isContinuing && !GameActiveSave::shared.save(map)) return GameLoadFault::ActiveSaveWrite;
    if (!GameActiveSaveAnimation::shared.start(map, _pid, isContinuing)) return GameLoadFault::RecorderStart;
    // Without this setting no start-up would know whose strokes the savers hold.
    return AppSettings::set(SettingKeys::activeSavePid, _pid) ? GameLoadFault::None : GameLoadFault::ActiveSaveStart;
}

void GameScene::_createBoard() {
    // The board is measured in pixels of the texture, while the canvas has the size of the index
    // plane. _toMapPixel converts between the two.
    const engine::Size size{static_cast<float>(_pictureTexture->pixelWidth()),
                            static_cast<float>(_pictureTexture->pixelHeight())};
    _camera.attach(*_zoomCtrl, size);
    _zoomCtrl->handler = this;
    _zoomCtrl->isInverseHoldMode = AppSettings::get<bool>(SettingKeys::isNewHold);
    _zoomCtrl->isAllowHoldMode = AppSettings::get<bool>(SettingKeys::isMoveBoardByLongTap);

    engine::Node& shadow = partOf(*_root, "sp-GameShadow");
    _camera.content().addChild(&shadow);
    if (auto* frame = dynamic_cast<engine::Sprite*>(&shadow)) frame->setHollow(true);
    shadow.setPosition(kShadowOrigin);
    shadow.setContentSize({size.width + kShadowGrowth.width, size.height + kShadowGrowth.height});

    _pictureSprite = engine::Sprite::create(_pictureTexture.get());
    _addToBoard(*_pictureSprite);
    FTarvo::setShader(_pictureSprite, FEPlayer::shared.getAssetByName<FEPlayerAssetShader>("GameMainPicture", true));
    engine::ProgramState* state = _pictureSprite->programState();
    FTarvo::programStateSetTexture(state, "TextureHeight", _canvas.progressTexture());
    FTarvo::programStateSetTexture(state, "TextureSelected", _canvas.selectedTexture());
    FTarvo::programStateSetTexture(state, "TextureFillAnimation", _canvas.fillTexture());
    const vec2_t<float> mapSize{static_cast<float>(_canvas.width()), static_cast<float>(_canvas.height())};
    FTarvo::programStateSetVec2(state, "MapSize", mapSize);
    FTarvo::programStateSetFloat(state, "IsFlat", _isFlatArtwork ? 1 : 0);
    // Comes last because the effects write to the sprite's program state, which needs the sprite
    // and its shader in place.
    _initializeEffects();
}

void GameScene::_addToBoard(engine::Sprite& picture) {
    picture.setAnchorPoint({0, 0});
    picture.setContentSize(_camera.content().contentSize());
    _camera.content().addChild(&picture);
}

void GameScene::_createColorItems() {
    // Items are added in palette order, so a colour's index, its byte in the plane and its place
    // in _colorItems are the same number.
    for (int index = 0; index < _content.values.count; ++index) {
        _colorItems.add(new ColorItem(index, _content.values[index], [this, index] { _selectColor(index); }));
    }
    const uint8_t* progress = _canvas.progress().pixels.items;
    // The plane and the progress map have the same size and are walked in step. Totals count in
    // units of kPainted, not in pixels: a colour with 10 pixels has a total of 10 * kPainted.
    for (const uint8_t index : _content.secondImage.pixels) {
        ColorItem& item = *_colorItems[index];
        item.total += GameCanvas::kPainted;
        item.painted += *progress++;
    }
}

void GameScene::_listColorItems() {
    // A copy is sorted because _colorItems must stay in palette order for lookups by index.
    FObjectsHeap<ColorItem> bySize = _colorItems;
    // Puts the largest colour first: for totals of 300 and 500 the result is 1 - 0 = 1, which
    // moves the 300 behind.
    bySize.sort([](const ColorItem* a, const ColorItem* b) { return (a->total < b->total) - (a->total > b->total); });

    _colorList->addItem(nullptr, kListMargin);
    // Positions run from 0 over the swatches alone; the margin added before them has none.
    for (int position = 0; ColorItem * item : bySize) {
        item->scrollItem = _colorList->addItem(item->node, item->node->contentSize().width);
        item->listPosition = position++;
    }
    _colorList->addItem(nullptr, kListMargin);

    // No wider than its swatches, so that a short row lies in the middle of the screen.
    const auto rowLength = static_cast<float>(_colorList->contentLength());
    _colorList->node->fRequireComponent<FLayout4>()->AnchorX.borderMax = {.isOn = true, .value = rowLength};
}

void GameScene::_resumeColoring() {
    GameActiveSaveAnimation::shared.blockStart();
    for (ColorItem* item : _colorItems) {
        // The flag is brought into line with the stored progress before _updateColorProgress sees
        // the item.
        item->completed = item->isComplete();
        _updateColorProgress(*item);
    }
    GameActiveSaveAnimation::shared.blockCommit();

    const ColorItem* first = _firstOpenColorFrom(0);
    // With no open colour left, the swatch at position 0 is taken, so that _activeColor still
    // names a real item. This needs a palette of at least one colour.
    if (!first) first = *std::ranges::min_element(_colorItems, {}, &ColorItem::listPosition);
    _activeColor = first->index;
    // Each call serves one mode: the first starts the pulse and does nothing in the old mode, the
    // second sets full strength only there. The colour must be chosen before both.
    _restartSelectedAnimation();
    _prepareSelected();
}
