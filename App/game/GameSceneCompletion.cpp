// The end of a game: completing the picture and replaying it, and leaving the screen.

#include <algorithm>
#include <cmath>

#include "App/game/ColorItem.h"
#include "App/game/GameScene.h"
#include "App/services/AppEvent.h"
#include "App/services/AppSettings.h"
#include "App/services/AppUtils.h"
#include "App/services/DoubleJsonRoot.h"
#include "App/services/DownloadManager.h"
#include "App/services/DownloadTask.h"
#include "App/services/GameActiveSave.h"
#include "App/services/GameActiveSaveAnimation.h"
#include "App/services/PictureCompletion.h"
#include "App/services/SettingKeys.h"
#include "App/services/SysHelper.h"
#include "App/widgets/PictureReplay.h"
#include "App/widgets/Prefabs.h"
#include "mod/FEPlayer/FJson.h"
#include "mod/engine/Actions.h"
#include "mod/ftarvo/FPlatform.h"
#include "mod/ftarvo/FTouchProcessorLayer.h"
#include "mod/ftarvocore/FScheduleCallback.h"
#include "mod/ftarvocore/FTarvo.h"
#include "mod/sql/Query.h"

namespace {

constexpr float kFinaleDuration = 1;
constexpr float kPanelEaseRate = 2;

/// The counts of completed pictures that are each announced once, by an event and a setting of the same name.
constexpr int kMilestones[] = {3, 10};

constexpr char kAnswerSource[] =
    "auto GameScene::_checkCompleted()::(anonymous class)::operator()(TaskManager::Task &, TaskManager::Task::State) "
    "const";
constexpr int kAnswerNoObject = 499;
constexpr char kReplaySource[] = "auto GameScene::_checkCompleted()::(anonymous class)::operator()() const";
constexpr int kSecondReplay = 543;
constexpr char kCompletedSource[] = "GameScene.checkCompleted";
constexpr int kNoOrderTexture = 10;

void logMilestones(int count) {
    for (const int milestone : kMilestones) {
        const std::string name = "c_picture_completed_" + std::to_string(milestone);
        if (count < milestone || AppSettings::get<bool>(name)) continue;
        AppSettings::set(name, true);
        AppEvent(name).log();
    }
}

/// May come when the screen is long gone.
void onCompletionAnswered(TaskManager::Task& task, TaskManager::Task::State state) {
    if (state != TaskManager::Task::State::Done) return;
    Json::Value answer;
    if (!FJson::parse(static_cast<DownloadTask&>(task).receivedText(), answer) || !answer.isObject()) {
        return AppUtils::internalError(kAnswerSource, kAnswerNoObject);
    }
    AppUtils::shared->recommendations->baseDocument = FJson::member(answer, "R");
}

void reportCompletionToServer(int64_t spid) {
    Url url = AppUtils::getAPIUrl();
    url.query["action"] = "picture_completed";
    url.query["spid"] = std::to_string(spid);
    DownloadManager& downloads = *AppUtils::shared->memoryDownloads;
    // Allowed through the manager, so that it goes on waiting for a free slot when the handle is dropped.
    downloads.allow(downloads.add<DownloadTask>(onCompletionAnswered, url)->task(), true);
}

}  // namespace

bool GameScene::_countCompletedPictures(int& count) {
    SQL::Query query;
    return query.Select().BuffSQL("COUNT(*)", &count).From("pictures_history").fetchFirst(AppUtils::shared->database);
}

void GameScene::_checkCompleted() {
    if (!_isPlaying() || !std::ranges::all_of(_colorItems, &ColorItem::isComplete)) return;
    _activeColor = kNoColor;
    _isCompleted = true;
    _updateActiveColor();
    _restartSelectedAnimation();

    FImage order;
    _storeCompletion(&order);
    _logCompletion();
    AppUtils::updateLocalNotifications();
    reportCompletionToServer(_spid);
    _presentCompletion(order);
}

/// Until the completion is stored, the crash-safe saves hold the game, its completing stroke too (in memory while the
/// disk refuses it), and whatever tries again finds it there: leaving, the app going to the background or ending, or
/// the next start.
void GameScene::_storeCompletion(FImage* order) {
    _isCompletingStrokeKept = _isCompletingStrokeKept || GameActiveSave::shared.save(_canvas.progress()) ||
                              GameActiveSave::shared.isHoldingRefused();
    GameActiveSaveAnimation::shared.blockCommit();
    if (order) order->set(GameActiveSaveAnimation::shared.order());
    _isCompletionStored = _isCompletingStrokeKept && PictureCompletion::storePending();
}

void GameScene::_logCompletion() const {
    if (std::exchange(AppUtils::shared->noPictureCompleted, false)) AppEvent("first_picture_completed").log();

    int count = 0;
    _countCompletedPictures(count);
    AppEvent completed("game_picture_completed");
    completed.iparam("spid", _spid).iparam("helped_count", _helpedCount).iparam("zoomed_count", _zoomedCount);
    completed.iparam("count", count).sparam("event_source", _source).iparam("maxsize", _longerMapSide()).log();
    SysHelper::FBEvent("game_picture_completed");
    FPlatform::FBEventLevelCompleted(count);
    logMilestones(count);
}

void GameScene::_presentStoredCompletion() {
    _activeColor = kNoColor;
    _updateActiveColor();
    _restartSelectedAnimation();
    FImage order;
    GameActiveSaveAnimation::loadAnimation(_pid, order);
    _presentCompletion(order);
}

void GameScene::_presentCompletion(const FImage& order) {
    FTouchProcessorLayer::cancelEverywhere();
    _zoomCtrl->node->fRequireComponent<FTouchPerformer>()->isActive = false;
    _camera.stop();
    partOf(*_root, "btnUnZoom").setVisible(false);
    partOf(*_root, "btnHelp").setVisible(false);

    _orderTexture = FTarvo::createTexture(order, false);
    if (!_orderTexture) AppUtils::internalError(kCompletedSource, kNoOrderTexture);

    const auto fitAndFade = [this, start = _camera.pose()](float t) {
        // The target is asked for anew, because the screen may turn meanwhile.
        _camera.setPoseBetween(start, _camera.fitted(), t);
        _pictureSprite->setOpacity(static_cast<uint8_t>((1 - t) * UINT8_MAX));
        if (t >= 1) _startReplay();
    };
    _completionAction.run(*node, FScheduleCallback::create(kFinaleDuration, fitAndFade));

    engine::Node& panel = partOf(*_root, "completed-anchor");
    panel.setVisible(true);
    panel.runAction(engine::actions::easeOut(engine::actions::moveTo(kFinaleDuration, {0, 0}), kPanelEaseRate));
    FPlatform::AdsBannerShow(false);
}

void GameScene::_startReplay() {
    // Neither shows any more, but the one would still be drawn and the other still take taps.
    _pictureSprite->setVisible(false);
    _colorList->node->setVisible(false);

    if (_replay) {
        AppUtils::internalError(kReplaySource, kSecondReplay);
        _replay->removeFromParent();
    }
    _replay = PictureReplay::create(_pictureTexture, _orderTexture);
    _addToBoard(*_replay);
    _replay->play();
}

void GameScene::_onBack() {
    if (_isLeaving) return;
    if (_isCompleted) return _onContinueCompleted();

    // A rub that another finger is still making is saved like any other, in case the commits fail.
    _cancelGesture();
    double progress = 0;
    const bool isMapCommitted = GameActiveSave::shared.commit(_canvas.progress(), _pid, progress);
    const bool isOrderCommitted = GameActiveSaveAnimation::shared.commit(_pid, false, nullptr);
    if (isMapCommitted && isOrderCommitted) AppSettings::set(SettingKeys::activeSavePid, 0);

    const int wholeTensOfPercent = static_cast<int>(std::floor(progress * 10)) * 10;
    AppEvent back("game_tap_back");
    back.iparam("helped_count", _helpedCount).iparam("zoomed_count", _zoomedCount);
    back.iparam("state", wholeTensOfPercent).log();
    _leave("game_back", false);
}

void GameScene::_onContinueCompleted() {
    if (!_isCompletionStored) _storeCompletion(nullptr);
    _leave("game_completed", true);
}

/// The first time that a player leaves a picture, nothing gets in the way.
void GameScene::_leave(const std::string& source, bool mayAskForRating) {
    const bool hasLeftBefore = AppSettings::get<bool>(SettingKeys::wasFirstGameBack);
    AppSettings::set(SettingKeys::wasFirstGameBack, true);
    launchLibrary(hasLeftBefore, source, hasLeftBefore && mayAskForRating, _returnUrl);
    SysHelper::registerPushes(AppUtils::updateLocalNotifications);
}
