#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "App/services/DownloadTask.h"
#include "App/services/TaskManager.h"
#include "mod/engine/HttpClient.h"

/// Runs DownloadTasks, three at a time. Only a whole answer with status 200 is Done; anything else is Failed with the
/// message "<status>:<error>" and logs "error_download". Main thread only.
class DownloadManager : public TaskManager {
public:
    /// An answer is copied into its task.
    bool keepInMemory = false;
    /// An answer becomes a file in the cache directory, whole or not at all, and an existing file answers its task
    /// whatever its age. Should the file vanish, it is fetched again when the task is next asked for or allowed.
    bool storeAsFile = false;

    DownloadManager();

protected:
    void process(Task& task) override;
    bool isResultLost(const Task& task) const override;

private:
    void _onResponse(DownloadTask& task, const engine::HttpResponse* response);
    void _onDownload(DownloadTask& task, std::span<const uint8_t> body);

    engine::HttpClient _client;
};
