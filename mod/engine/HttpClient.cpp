#include "mod/engine/HttpClient.h"

#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "mod/engine/Director.h"
#include "mod/engine/HttpTransfer.h"

namespace engine {
namespace {

/// A new request, shutdown and libcurl's own timers all end the wait sooner.
constexpr int kIdleWaitMilliseconds = 60'000;

}  // namespace

/// The thread that runs the transfers. Callbacks stay on the main thread: only their numbers travel.
class HttpClient::Worker : public std::enable_shared_from_this<Worker> {
public:
    ~Worker() {
        _isStopping = true;
        if (_thread.joinable()) {
            curl_multi_wakeup(_multi);
            _thread.join();
        }
        for (const auto& [handle, job] : _running) curl_multi_remove_handle(_multi, handle);
        curl_multi_cleanup(_multi);
    }

    void send(const HttpRequest& request, Callback callback) {
        Job job = {++_lastId, HttpTransfer::create(request)};
        _callbacks[job.id] = std::move(callback);
        if (!_multi || !job.transfer) return _answer(job.id, std::nullopt);

        if (!_thread.joinable()) _thread = std::thread([this] { _run(); });
        const std::lock_guard locked(_sentMutex);
        _sent.push_back(std::move(job));
        curl_multi_wakeup(_multi);
    }

private:
    struct Job {
        uint64_t id = 0;
        std::unique_ptr<HttpTransfer> transfer;
    };

    void _run() {
        while (!_isStopping) {
            _startSent();
            int stillRunning = 0;
            curl_multi_perform(_multi, &stillRunning);
            _answerFinished();
            curl_multi_poll(_multi, nullptr, 0, kIdleWaitMilliseconds, nullptr);
        }
    }

    void _startSent() {
        const std::lock_guard locked(_sentMutex);
        for (Job& job : std::exchange(_sent, {})) {
            CURL* handle = job.transfer->handle();
            if (curl_multi_add_handle(_multi, handle) == CURLM_OK) {
                _running[handle] = std::move(job);
            } else {
                _answer(job.id, std::nullopt);
            }
        }
    }

    void _answerFinished() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(_multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            const Job job = std::move(_running.extract(message->easy_handle).mapped());
            _answer(job.id, job.transfer->finish(message->data.result));
            curl_multi_remove_handle(_multi, job.transfer->handle());
        }
    }

    void _answer(uint64_t id, std::optional<HttpResponse> response) {
        _scheduler.post([self = weak_from_this(), id, response = std::move(response)] {
            if (const auto worker = self.lock()) {
                worker->_callbacks.extract(id).mapped()(response ? &*response : nullptr);
            }
        });
    }

    Scheduler& _scheduler = Director::shared().scheduler();
    CURLM* const _multi = curl_multi_init();
    std::thread _thread;
    std::atomic<bool> _isStopping = false;

    /// Main thread only.
    std::map<uint64_t, Callback> _callbacks;
    uint64_t _lastId = 0;

    std::mutex _sentMutex;
    std::vector<Job> _sent;

    /// Worker thread only.
    std::map<CURL*, Job> _running;
};

HttpClient::HttpClient() {
    // Not left to the first request: the TLS library registers its exit handler here, and that handler must run after
    // the one that destroys the client, or it would pull the library from under a running transfer.
    [[maybe_unused]] static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
}

HttpClient::~HttpClient() = default;

void HttpClient::send(const HttpRequest& request, Callback callback) {
    if (!_worker) _worker = std::make_shared<Worker>();
    _worker->send(request, std::move(callback));
}

void HttpClient::route(const std::string& host, const std::string& address) {
    HttpTransfer::route(host, address);
}

}  // namespace engine
