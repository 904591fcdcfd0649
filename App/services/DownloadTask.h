#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

#include "App/services/TaskManager.h"
#include "App/services/Url.h"
#include "mod/core/FHeap.h"

/// One web request of a DownloadManager: a POST of the query when the Url has one, else a GET. The task's name is the
/// name of its cache file, so on the manager that stores files it comes from AppUtils::hash or Url::getStrHash.
class DownloadTask : public TaskManager::Task {
public:
    const Url url;
    /// A failure is expected and logs no event. May be set after the request was sent.
    std::atomic<bool> quiet = false;
    /// The last successful answer, when the manager keeps answers in memory.
    FHeap<uint8_t> received;

    DownloadTask(std::string name, Url address);
    DownloadTask(std::string name, std::string_view address);

    /// `received`, as a text to parse.
    std::string_view receivedText() const;

    /// Where the answer lies when the manager stores files.
    std::string cachePath() const;
    bool hasCacheFile() const;

    /// True when the cache answers the request; with `keepInMemory` the file has then been read into `received`.
    bool beforeLoad(bool keepInMemory, bool storeAsFile);
};
