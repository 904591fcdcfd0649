/*
 * Hands each icon task to a worker thread as a Job and turns the pixels that come back into
 * textures. process() puts the job in _pending; the worker takes it, decodes it without holding
 * the lock and leaves it in _decoded, where a scheduled callback on the main thread collects it
 * and completes the task. Both slots and _isClosing are guarded by _handOverLock, while _current
 * is used by the main thread alone. Each slot holds a single job, so a task has to be completed
 * before the next is processed.
 */
#include "App/services/IconTextureManager.h"

#include <algorithm>

#include "App/services/AppUtils.h"
#include "App/services/HContentImage.h"
#include "App/services/MapFile.h"
#include "App/services/PictureFiles.h"
#include "mod/core/FSyncDestroyer.h"
#include "mod/engine/Director.h"
#include "mod/ftarvocore/FTarvo.h"

namespace {

constexpr char kListenerKey[] = "IconTextureManager::listener";
/// Far above any real thumbnail, and within what every device can upload.
constexpr int kMaxThumbnailSide = 1024;

// An image without pixels gives an empty wrapper, which _finishDecoded() takes as a failure for
// the picture but as mere absence for the progress.
FObjectWrapper<engine::Texture> textureOf(const FImageBuffer<uint8_t>& image) {
    if (image.isEmpty()) return {};
    return FTarvo::createTexture(image, false);
}

}  // namespace

// Built on the main thread, where it copies the paths out of the task, so that the worker never
// touches the task or its textures.
struct IconTextureManager::Job {
    explicit Job(const IconTextureTask& task) : isCacheFile(task.url.remote) {
        const IconUrl& url = task.url;
        // A texture that is already there leaves the path empty, and decode() then skips the file.
        if (!task.contentTexture) {
            containerPath = url.remote ? AppUtils::shared->cacheDirectory + task.name() : PictureFiles::icon(url.pid);
        }
        if (!task.progressTexture && !url.remote && url.pid != 0) {
            thumbnailPath = PictureFiles::progressThumbnail(url.pid);
        }
    }

    // A failed load may keep the sections that came before the bad one, so the content is cleared,
    // or the main image of a refused container would still be uploaded.
    void decode() {
        if (!containerPath.empty() && !loadContainer()) content.clear();
        if (!thumbnailPath.empty() && !loadThumbnail()) progress.clear();
    }

    bool loadContainer() {
        // A damaged cache file is deleted by this call, whereas a damaged icon of an installed
        // picture stays on the disk.
        if (isCacheFile) return content.loadCacheFile(containerPath);
        return content.loadFile(containerPath, HContentImage::AllSections) == HContentImage::FileResult::Loaded;
    }

    bool loadThumbnail() {
        // A thumbnail that is missing or too large, such as 1025x10, does not fail the icon; it is
        // then shown without progress.
        return MapFile::readProgress(thumbnailPath, progress) == MapFile::ReadResult::Read &&
               std::max(progress.width, progress.height) <= kMaxThumbnailSide;
    }

    /// A path is empty when there is nothing to read.
    std::string containerPath;
    std::string thumbnailPath;
    bool isCacheFile;
    HContentImage content;
    FImageBuffer<uint8_t> progress;
};

IconTextureManager::IconTextureManager() = default;

IconTextureManager::~IconTextureManager() {
    if (!_worker.joinable()) return;
    // The callback is removed first, so that it cannot run on an object being destroyed. If the
    // worker never started, nothing was scheduled.
    engine::Director::shared().scheduler().unschedule(this, kListenerKey);
    {
        FSync::Stack locked(_handOverLock);
        _isClosing = true;
        _pendingChanged.broadcast();
    }
    // The lock must be released by now, because the worker needs it to wake up, see _isClosing and
    // end.
    _worker.join();
}

void IconTextureManager::resetInstalled(int64_t pid) {
    if (auto* task = gettask<IconTextureTask>(IconUrl::installed(pid).assid())) reset(*task);
}

void IconTextureManager::forgetLostTextures() {
    enumerate([this](Task& task) {
        const auto& icon = static_cast<IconTextureTask&>(task);
        if (!icon.contentTexture || icon.contentTexture->isValid()) return;
        engine::Director::shared().textureCache().remove(icon.textureKey());
        reset(task);
    });
}

void IconTextureManager::process(Task& task) {
    _current = &static_cast<IconTextureTask&>(task);
    // The cache may still hold a texture that went with a lost context.
    engine::Texture* cached = engine::Director::shared().textureCache().find(_current->textureKey());
    // This has to be settled before the Job is built, whose constructor reads the container only
    // if there is no content texture.
    _current->contentTexture = cached && cached->isValid() ? cached : nullptr;

    if (!_worker.joinable()) _startWorker();
    FSync::Stack locked(_handOverLock);
    _pending = std::make_unique<Job>(*_current);
    _pendingChanged.broadcast();
}

void IconTextureManager::_startWorker() {
    _worker = std::thread([this] { _threadLoader(); });
    engine::Director::shared().scheduler().schedule(this, kListenerKey, [this](float) { _finishDecoded(); });
}

void IconTextureManager::_threadLoader() {
    while (std::unique_ptr<Job> job = _takePending()) {
        const FSyncDestroyer::Stack guard(FSyncDestroyer::shared);
        // The job is dropped undecoded here, and its task is not completed.
        if (guard.stopped) return;
        job->decode();
        FSync::Stack locked(_handOverLock);
        _decoded = std::move(job);
    }
}

std::unique_ptr<IconTextureManager::Job> IconTextureManager::_takePending() {
    FSync::Stack locked(_handOverLock);
    while (!_pending && !_isClosing) _pendingChanged.wait();
    // Closing wins over a job that is still pending. Otherwise the move empties _pending, so the
    // next call waits for a new one.
    return _isClosing ? nullptr : std::move(_pending);
}

void IconTextureManager::_finishDecoded() {
    FSync::Stack locked(_handOverLock);
    const std::unique_ptr<Job> job = std::move(_decoded);
    // Uploading and taskCompleted() run without the lock, so the worker is not held up and a
    // process() started from there can take it.
    locked.unlock();
    if (!job) return;

    // Emptied before taskCompleted(), so that a task started from there can set _current without
    // having it wiped afterwards.
    IconTextureTask& task = *std::exchange(_current, nullptr);
    if (!task.contentTexture) {
        task.contentTexture = textureOf(job->content.mainImage);
        if (task.contentTexture) engine::Director::shared().textureCache().add(task.textureKey(), task.contentTexture);
    }
    if (!task.progressTexture) task.progressTexture = textureOf(job->progress);
    taskCompleted(task, task.contentTexture ? Task::State::Done : Task::State::Failed, "");
}
