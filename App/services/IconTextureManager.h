#pragma once

#include <cstdint>
#include <memory>
#include <thread>

#include "App/services/IconTextureTask.h"
#include "App/services/TaskManager.h"
#include "mod/core/FSync.h"

/// Turns icon containers and progress thumbnails into textures, one icon at a time. A worker thread, started with the
/// first task, decodes; the main thread uploads, at most one icon a frame. An icon whose container is missing or
/// damaged ends as Failed. Main thread only.
class IconTextureManager : public TaskManager {
public:
    IconTextureManager();
    ~IconTextureManager() override;

    /// Has an installed picture's icon built anew when it is next wanted, because its progress changes.
    void resetInstalled(int64_t pid);

    /// After a lost context: also resets the icons that clear() spares, because they are being loaded or somebody
    /// still allows them, and takes their textures out of the cache.
    void forgetLostTextures();

protected:
    void process(Task& task) override;

private:
    /// All that the worker sees of a task: files to read and room for their pixels.
    struct Job;

    void _startWorker();
    void _threadLoader();
    std::unique_ptr<Job> _takePending();
    void _finishDecoded();

    std::thread _worker;
    /// The one task being processed; the list keeps it alive.
    IconTextureTask* _current = nullptr;

    FSync _handOverLock;
    FSync::Condition _pendingChanged{_handOverLock};
    std::unique_ptr<Job> _pending;
    std::unique_ptr<Job> _decoded;
    bool _isClosing = false;
};
