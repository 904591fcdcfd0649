/*
 * Ties a request to its cache file, found by joining the cache directory and the task's name, and
 * decides whether that file can answer it.
 */
#include "App/services/DownloadTask.h"

#include "App/services/AppUtils.h"
#include "mod/core/FFile.h"
#include "mod/core/FFileUtils.h"

DownloadTask::DownloadTask(std::string name, Url address) : Task(std::move(name)), url(std::move(address)) {}

DownloadTask::DownloadTask(std::string name, std::string_view address) : DownloadTask(std::move(name), Url(address)) {}

std::string_view DownloadTask::receivedText() const {
    return {reinterpret_cast<const char*>(received.items), static_cast<size_t>(received.count)};
}

std::string DownloadTask::cachePath() const {
    return AppUtils::shared->cacheDirectory + name();
}

bool DownloadTask::hasCacheFile() const {
    return FFileUtils::exists(cachePath());
}

bool DownloadTask::beforeLoad(bool keepInMemory, bool storeAsFile) {
    if (!storeAsFile || !hasCacheFile()) return false;
    // When the answer is wanted in memory, a file that exists but fails to load is no hit, and the
    // request is sent.
    return !keepInMemory || FFile::file_read(cachePath(), received);
}
