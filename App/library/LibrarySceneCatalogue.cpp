// What the library asks of the server: the two catalogue documents, and the removal of a recommendation.

#include "App/library/LibraryScene.h"
#include "App/library/RemoteConfig.h"
#include "App/library/TagScrollItem.h"
#include "App/services/AppSettings.h"
#include "App/services/DownloadManager.h"
#include "App/services/SettingKeys.h"
#include "mod/FEPlayer/FJson.h"
#include "mod/sql/Query.h"

namespace {

using State = TaskManager::Task::State;

constexpr int64_t kContentLifeSeconds = 3600;

constexpr char kRemovalSource[] =
    "auto LibraryScene::componentUpdate(float)::(anonymous class)::operator()(TaskManager::Task &, "
    "TaskManager::Task::State) const";
constexpr int kRemovalAnswerNotObject = 2353;

/// One of the two documents of the catalogue.
struct Layer {
    // The name of the file under the documents directory that takeDownload writes after a good
    // answer and reads back after a bad one.
    const char* storedCopy;
    // Reported when the download itself failed; parseReport is for a download that finished with a
    // body that is no JSON object.
    const char* loadReport;
    const char* parseReport;
};
constexpr Layer kStatic{AppUtils::kStaticContentFile, "library.main.static.load", "library.main.static.parse"};
constexpr Layer kDynamic{AppUtils::kDynamicContentFile, "library.main.dynamic.load", "library.main.dynamic.parse"};

/// An error page can be JSON too: "404 Not Found" begins with a number.
bool parseObject(const DownloadTask& task, Json::Value& document) {
    return FJson::parse(task.receivedText(), document) && document.isObject();
}

/// Puts a finished download into `document` and keeps it as the last good copy, or falls back on that copy. Answers
/// the download's state, in which an answer that is no catalogue counts as a failure. `parsed` spares a body that
/// `document` already holds a second parse.
State takeDownload(const TaskManager::TaskWrapper<DownloadTask>& download, const Layer& layer, Json::Value& document,
                   timestamp_t& parsed) {
    State result = State::Waiting;
    download.synced([&](DownloadTask& task, State state, const std::string&) {
        result = state;
        // While a download is waiting or running, `document` and `parsed` keep what they hold, so
        // the pictures known so far stay usable.
        if (state != State::Done && state != State::Failed) return;
        // _updateMainDownload comes here on updates of other downloads too. An equal completion
        // time means this very body is already in `document`.
        if (state == State::Done && parsed == download.timestampCompleted()) return;

        if (state == State::Done && parseObject(task, document)) {
            parsed = download.timestampCompleted();
            // Storing comes after the check for an object, so an error page can't overwrite the
            // last good copy.
            return AppUtils::storeFile(AppUtils::shared->documentsDirectory + layer.storedCopy, task.received);
        }
        AppUtils::internalError(state == State::Done ? layer.parseReport : layer.loadReport, 0);
        AppUtils::loadLastContent(document, layer.storedCopy);
        // `document` now holds the stored copy, so the time of an earlier parse no longer
        // describes it. Clearing it lets the next good body be parsed.
        parsed = {};
        result = State::Failed;
    });
    return result;
}

/// Once both have finished the static document decides, because the library can do without the dynamic one.
State combine(State staticState, State dynamicState) {
    // Static Done with dynamic Failed gives Done, and static Failed with dynamic Done gives
    // Failed. While the dynamic document is still Processing, even a failed static one gives
    // Processing, so a failure shows only when both have settled.
    if (staticState == State::Waiting || dynamicState == State::Waiting) return State::Waiting;
    return dynamicState == State::Processing ? State::Processing : staticState;
}

}  // namespace

// The static task has a fixed key in the shared download manager, so it may already be finished
// from an earlier screen. A stale or failed one is fetched again together with the dynamic
// document; otherwise both are merely allowed to run, and a finished one is reused.
void LibraryScene::_startContent() {
    AppUtils& hub = *AppUtils::shared;
    _staticTask = hub.memoryDownloads->get<DownloadTask>("/main.stat", 0, hub.apiBaseUrl + "/main_android_2.0.0.json");
    _requestDynamicContent();

    const bool isStale = _isContentStale();
    // The baseline for the "new" labels moves only here, when the content has expired.
    // _loadScrollPictures raises the setting as it lists pictures, so reading the setting on each
    // start would take the labels away too early.
    if (isStale) hub.picturesLastViewOrder = AppSettings::get<int64_t>(SettingKeys::picturesLastViewOrder);
    const bool isRefetched = isStale || _staticTask->task().state() == State::Failed;
    // Worked out before _retryContent resets the task whose state it reads. It stays false only
    // for a finished document that is being reused, whose news was not to be applied twice.
    _contentFresh = isRefetched || _staticTask->task().state() != State::Done;
    if (isRefetched) return _retryContent();
    _awaitContent();
}

// The player's tags are part of the url and the url's hash is the key of the task. After a change
// of tags the task must therefore be asked for again, as _reloadContent does.
void LibraryScene::_requestDynamicContent() {
    Url url = AppUtils::getAPIUrl();
    url.query["action"] = "main";
    url.query["tags_commit"] = std::to_string(AppUtils::shared->tagsDB.version);
    url.query["tags"] = AppUtils::getAPITagsParam();
    _dynamicTask = AppUtils::shared->memoryDownloads->get<DownloadTask>(url.getStrHash(), 0, url);
}

// Only the static document's age counts. One completed at 10:00 is still good at 10:59 and stale
// at 11:01; one that has not completed yet is not stale, since there is nothing to replace.
bool LibraryScene::_isContentStale() const {
    timestamp_t oldestGood = timestamp_t::now();
    oldestGood.seconds -= kContentLifeSeconds;
    const timestamp_t completed = _staticTask->timestampCompleted();
    return !completed.isNever() && completed < oldestGood;
}

// Setting the state to Processing matters even when both tasks are already done:
// _updateMainDownload acts only on a change of state, and this makes the next Done count as one.
void LibraryScene::_awaitContent() {
    _staticTask->allow(true);
    _dynamicTask->allow(true);
    _contentState = State::Processing;
    _contentMessage.clear();
}

void LibraryScene::_retryContent() {
    _staticTask->reset();
    _dynamicTask->reset();
    _awaitContent();
}

// The new dynamic task has to be in place before _retryContent, which resets whichever task the
// member holds. The tabs are unloaded after the state has become Processing, so the update that
// follows shows them waiting instead of filling them from the old catalogue.
void LibraryScene::_reloadContent() {
    _requestDynamicContent();
    _contentFresh = true;
    _retryContent();
    _unloadEverything();
    _updateAtiveTab(false);
}

void LibraryScene::onEnterForeground() {
    // Before _startContent there is no task yet, and so nothing to refresh.
    if (_staticTask && _isContentStale()) _reloadContent();
}

void LibraryScene::_deliverMemoryDownloads() {
    bool isContentRead = false;
    AppUtils::shared->memoryDownloads->updated([&](Task& task, State state) {
        // The two documents are looked at once per batch, on its first update, whichever download
        // that update belongs to.
        if (!std::exchange(isContentRead, true)) _updateMainDownload();
        if (_removeRecommendationTask && _removeRecommendationTask->holds(task)) _onRecommendationRemoved(state);
    });
}

void LibraryScene::_updateMainDownload() {
    const State staticState = takeDownload(*_staticTask, kStatic, _content.baseDocument, _staticParsed);
    const State dynamicState = takeDownload(*_dynamicTask, kDynamic, _content.overrideDocument, _dynamicParsed);
    const State state = combine(staticState, dynamicState);
    // Everything below runs once per change of state, although this method is called far more
    // often.
    if (state == _contentState) return;

    _contentState = state;
    _contentMessage = _dynamicTask->task().message() + _staticTask->task().message();
    if (state == State::Done) {
        // The configuration is applied whenever the catalogue becomes ready, the news only when
        // the catalogue was fetched anew or replaced a failure.
        applyRemoteConfig(_content);
        if (_contentFresh) applyCatalogueNews(_content);
    } else if (state == State::Failed) {
        // The bad answer may be one that an earlier screen got; what replaces it is news all the same.
        _contentFresh = true;
    }
    // With `true` a failed catalogue would be requested again at once, and a lasting failure would
    // repeat without end. With `false` the failure is shown and the retry is left to the player.
    _updateAtiveTab(false);
}

// Records the removal in the database, then tells the server. The server's answer carries a new
// list of recommendations, which _onRecommendationRemoved puts in place.
void LibraryScene::_removeRecommendation(int64_t spid) {
    AppUtils& hub = *AppUtils::shared;
    SQL::Query().Insert("pictures_history_remove_recommendations").Bind("spid", spid).Values().execute(hub.database);

    Url url = AppUtils::getAPIUrl();
    url.query["action"] = "picture_remove_recommendation";
    url.query["spid"] = std::to_string(spid);
    _removeRecommendationTask =
        hub.memoryDownloads->get<DownloadTask>("/picture_remove_recommendation-" + std::to_string(spid), 0, url);
    // The key contains the spid, so the manager may return a finished task of an earlier removal
    // of the same picture. The reset makes it run again.
    _removeRecommendationTask->reset();
    _removeRecommendationTask->allow(true);
    _removeRecommendationState = State::Processing;

    // _loadTabLibrary skips a loaded page. With the flag cleared and the removal in Processing,
    // For You shows that it is waiting, provided the catalogue is ready.
    _forYouPage->loaded = false;
    _refillForYouIfShown();
}

void LibraryScene::_onRecommendationRemoved(State state) {
    _removeRecommendationState = state;
    if (state == State::Done) {
        // If the body is no object, the old recommendations stay and the state remains Done, so
        // the page is filled from them.
        if (Json::Value answer; parseObject(_removeRecommendationTask->task(), answer)) {
            AppUtils::shared->recommendations->baseDocument = FJson::member(answer, "R");
        } else {
            AppUtils::internalError(kRemovalSource, kRemovalAnswerNotObject);
        }
    }
    // Waiting has left the page's `loaded` flag false, so this refill goes through: with the list
    // after Done, with the failure notice after Failed.
    if (state == State::Done || state == State::Failed) _refillForYouIfShown();
}
