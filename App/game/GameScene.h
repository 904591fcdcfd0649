#pragma once

#include <cstdint>
#include <string>

#include "App/game/GameCamera.h"
#include "App/game/GameCanvas.h"
#include "App/services/HContentImage.h"
#include "App/services/MapFile.h"
#include "App/services/Url.h"
#include "mod/core/FObjectsHeap.h"
#include "mod/ftarvo/FWindow.h"
#include "mod/ftarvo/FZoomCtrl.h"

class FFont;
class FScrollCtrl;
class PictureReplay;

namespace engine {
class IntervalAction;
class Sprite;
}  // namespace engine

/// The painting screen: one picture, coloured by rubbing it with one colour of its palette at a time. Every stroke
/// is on disk when the finger lifts. Other screens reach it through launchGame() alone. Main thread only.
class GameScene : public FWindow, public FZoomCtrl::IHandler {
public:
    class ColorItem;

    static constexpr int kNoColor = -1;

    GameScene();
    ~GameScene() override;

    /// Changes the screen of `windowsManager` to the installed picture with the local id `pid` and the server id
    /// `spid`. `restart` discards its progress, and `source` tells the analytics who opened it. Leaving the picture,
    /// or failing to load it, leads to the library at `returnUrl`. Defined in App/.
    static void launchGame(int64_t pid, int64_t spid, bool restart, const std::string& source, Url returnUrl,
                           FWindowsManager& windowsManager);

    /// Changes the screen to the library at `url`. With `showAd` the interstitial of the placement `source` may come
    /// in between; when none does, `rateCheck` lets the library ask for a rating that is due. Defined in App/.
    void launchLibrary(bool showAd, const std::string& source, bool rateCheck, Url url);

    /// Fills the new screen with a picture; once. False, after a report, when the screen cannot be shown.
    bool load(int64_t pid, int64_t spid, bool restart, const std::string& source);

    /// Deletes what is stored of an unfinished colouring. The replay of an earlier completion stays. False, after a
    /// report, when some of it is still there.
    static bool removePictureProgress(int64_t pid);

    /// Makes the picture's hints free for good.
    static void unlockHelp(int64_t pid, int64_t spid);

    // What load() has built.

    int64_t pid() const { return _pid; }
    int64_t spid() const { return _spid; }
    const GameCanvas& canvas() const { return _canvas; }
    const GameCamera& camera() const { return _camera; }
    /// By colour index.
    const FObjectsHeap<ColorItem>& colorItems() const { return _colorItems; }
    /// The colour index that the brush paints; kNoColor once the picture is completed.
    int activeColor() const { return _activeColor; }
    bool isCompleted() const { return _isCompleted; }
    /// The instance of the prefab "GameScene".
    engine::Node& root() const { return *_root; }

    void componentPostInitialize() override;
    void componentUpdate(float dt) override;
    void componentOnDestroy() override;

    void zoomNodeOnMoveBegan(FZoomCtrl* ctrl) override;
    void zoomNodeOnMoved(FZoomCtrl*) override {}
    void zoomNodeOnMoveEnd(FZoomCtrl* ctrl) override;
    void zoomNodeOnClick(FZoomCtrl* ctrl, engine::Touch& touch) override;
    void zoomNodeOnHoldBegan(FZoomCtrl* ctrl, const engine::Vec2& point) override;
    void zoomNodeOnHoldMoved(FZoomCtrl* ctrl, const engine::Vec2& point) override;
    void zoomNodeOnHoldEnd(FZoomCtrl* ctrl) override;

private:
    friend class GameLiner;

    bool _isPlaying() const { return !_isCompleted && !_isLeaving; }
    int _longerMapSide() const { return std::max(_canvas.width(), _canvas.height()); }

    // GameScene.cpp: the buttons, the tip and the layout.
    static void _logFirstStep(const char* state);
    void _wireShareOptions();
    void _showDescription();
    void _showTip(const std::string& text);
    void _hideTip();
    void _placeBanner();
    void _onLayout();

    // GameSceneLoading.cpp
    GameLoadFault _loadPicture(bool restart);
    GameLoadFault _loadContent();
    MapFile::ReadResult _readProgress(FImage& map) const;
    GameLoadFault _startSavers(bool isContinuing);
    void _createBoard();
    void _addToBoard(engine::Sprite& picture);
    void _createColorItems();
    void _listColorItems();
    void _resumeColoring();

    // GameScenePainting.cpp
    void _logGesture(const char* state) const;
    GameCanvas::Pixel _toMapPixel(engine::Vec2 point) const;
    void _beginStroke();
    void _stepHoldPoint(engine::Vec2 point);
    void _step(const vec2_t<int>& from, const vec2_t<int>& to, bool bold);
    void _endStroke();
    void _cancelGesture();
    void _onAfterSomeStep();

    // GameSceneColors.cpp
    uint64_t _getCompletedStateCount() const;
    bool _isActiveColorComplete() const;
    void _updateColorProgress(ColorItem& item);
    ColorItem* _firstOpenColorFrom(int listPosition) const;
    void _selectColor(int index);
    void _activateNextColor();
    void _updateActiveColor();

    // GameSceneEffects.cpp: the highlight of the active colour, and fresh paint.
    void _initializeEffects();
    void _updateMagnification();
    void _setShaderFloat(const char* name, float value);
    engine::IntervalAction* _fadingHighlight(float duration);
    void _prepareSelected();
    void _hideSelected();
    void _restartSelectedAnimation();
    void _setFillLevel(float level);
    void _restartFillAnimation();
    void _dumpFillAnimation();

    // GameSceneHelp.cpp
    void _initializeHelpLock();
    void _onHelpTapped();
    void _showHelpPopup();
    void _unlockHelpByVideo(FWindow& popup);
    void _help();
    void _unzoom();

    // GameSceneCompletion.cpp: completing the picture, and leaving it.
    static bool _countCompletedPictures(int& count);
    void _checkCompleted();
    void _storeCompletion(FImage* order);
    void _logCompletion() const;
    /// For a picture that is opened completed.
    void _presentStoredCompletion();
    void _presentCompletion(const FImage& order);
    void _startReplay();
    void _onBack();
    void _onContinueCompleted();
    void _leave(const std::string& source, bool mayAskForRating);

    FObjectWrapper<engine::Node> _root;
    FObjectWrapper<FFont> _font;
    FObjectWrapper<FZoomCtrl> _zoomCtrl;
    // Owned by the node tree.
    FScrollCtrl* _colorList = nullptr;
    engine::Sprite* _pictureSprite = nullptr;
    PictureReplay* _replay = nullptr;
    engine::Node* _tip = nullptr;

    HContentImage _content;
    FObjectWrapper<engine::Texture> _pictureTexture;
    bool _isFlatArtwork = false;
    /// Made at completion.
    FObjectWrapper<engine::Texture> _orderTexture;
    GameCanvas _canvas;
    GameCamera _camera;
    FObjectsHeap<ColorItem> _colorItems;
    int _activeColor = kNoColor;
    engine::Vec2 _lastHoldPoint{0, 0};
    bool _isStrokeUnsaved = false;

    FScopedAction _highlightAction;
    FScopedAction _fillAction;
    FScopedAction _completionAction;
    /// How far the fresh paint has settled, 0 to 1.
    float _fillAnimationLevel = 0;

    bool _isCompleted = false;
    /// The crash-safe save holds the completed map, on the disk or in memory.
    bool _isCompletingStrokeKept = false;
    /// False after completion only while the storage refuses it.
    bool _isCompletionStored = false;
    bool _isLeaving = false;
    /// A hint costs a rewarded video first.
    bool _isHelpLocked = true;
    /// The player has coloured enough, ever, to need no tip.
    bool _isSomeColored = false;
    /// The active colour is highlighted.
    bool _isShowGrayscale = false;
    /// No picture had been completed when this one was opened; such a game has no adverts.
    bool _isFirstGame = false;

    int64_t _pid = 0;
    int64_t _spid = 0;
    std::string _source;
    Json::Value _description;
    Url _returnUrl;
    int _helpedCount = 0;
    int _zoomedCount = 0;
};
