/*
 * Answers a task from its cache file when it can and otherwise sends one HTTP request. process()
 * ends the task at once on a cache hit; after a request, the response callback takes over and
 * turns the answer into Done or Failed. The switches `keepInMemory` and `storeAsFile` decide both
 * where a body goes and what counts as having kept it.
 */
#include "App/services/DownloadManager.h"

#include "App/services/AppEvent.h"
#include "App/services/AppUtils.h"
#include "mod/core/FFileUtils.h"
#include "mod/core/FSyncDestroyer.h"
#include "mod/core/FUtils.h"

using State = TaskManager::Task::State;

namespace {

constexpr int kMaxRunning = 3;
constexpr std::chrono::seconds kTimeout{10};
constexpr int kStatusOk = 200;

bool isPost(const Url& url) {
    return !url.query.empty();
}

engine::HttpRequest requestFor(const Url& url) {
    using Method = engine::HttpRequest::Method;
    return {
        .method = isPost(url) ? Method::Post : Method::Get,
        .url = url.getUrl(),
        .body = url.getQueryString(),
        .connectTimeout = kTimeout,
        .readTimeout = kTimeout,
    };
}

void logFailure(const Url& url, const engine::HttpResponse* response) {
    AppEvent("error_download")
        .sparam("method", isPost(url) ? "POST" : "GET")
        .sparam("error", response ? response->error : "")
        .iparam("status_code", response ? response->statusCode : 0)
        .log();
}

std::string failureMessage(const engine::HttpResponse* response) {
    return response ? string_format("%d:%s", response->statusCode, response->error.c_str()) : "null response";
}

bool storeInCache(const DownloadTask& task, std::span<const uint8_t> body) {
    // The '~' keeps an unfinished file apart from the cache file, whose mere existence counts as
    // an answer.
    const std::string temporaryPath = AppUtils::shared->cacheDirectory + '~' + task.name();
    return static_cast<bool>(FFileUtils::writeAtomically(task.cachePath(), {body}, temporaryPath));
}

}  // namespace

DownloadManager::DownloadManager() : TaskManager(kMaxRunning) {}

void DownloadManager::process(Task& task) {
    auto& download = static_cast<DownloadTask&>(task);
    if (download.beforeLoad(keepInMemory, storeAsFile)) return taskCompleted(task, State::Done, "loaded from cache");

    // The list holds a running task, and the client calls nothing once the manager is gone.
    _client.send(requestFor(download.url),
                 [this, &download](const engine::HttpResponse* response) { _onResponse(download, response); });
}

bool DownloadManager::isResultLost(const Task& task) const {
    return storeAsFile && !static_cast<const DownloadTask&>(task).hasCacheFile();
}

void DownloadManager::_onResponse(DownloadTask& task, const engine::HttpResponse* response) {
    // Held until the method returns, so that storing the body and completing the task happen under
    // it too. Once `stopped` is set, the task is neither logged nor completed.
    const FSyncDestroyer::Stack guard(FSyncDestroyer::shared);
    if (guard.stopped) return;
    if (response && response->statusCode == kStatusOk) return _onDownload(task, response->body);

    // Without a response object the event carries status 0 and an empty error.
    if (!task.quiet) logFailure(task.url, response);
    taskCompleted(task, State::Failed, failureMessage(response));
}

void DownloadManager::_onDownload(DownloadTask& task, std::span<const uint8_t> body) {
    if (keepInMemory) {
        // A task that is fetched again would otherwise append to its earlier answer.
        task.received.clear();
        task.received.add_array(body.data(), std::ssize(body));
    }
    // With `storeAsFile` the file alone decides: a body that reached memory still ends as Failed
    // when it could not be written. With neither switch on, nothing keeps the answer and the task
    // fails as well.
    const bool isKept = storeAsFile ? storeInCache(task, body) : keepInMemory;
    taskCompleted(task, isKept ? State::Done : State::Failed, "");
}
