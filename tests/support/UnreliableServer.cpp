/*
 * Puts an HTTP front on a free local port before a real content server. A handler records the
 * request, waits while a stalled fragment fits it, then gives a prepared answer or forwards the
 * request. Test thread and handlers share the lists in Front under its lock, and changes that can
 * free a waiting handler notify `released`.
 */
#include "tests/support/UnreliableServer.h"

#include <httplib.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "desktop/server/ContentServer.h"

namespace {

constexpr int kBadGateway = 502;

bool mentions(const std::string& request, const std::string& fragment) {
    return request.find(fragment) != std::string::npos;
}

}  // namespace

struct UnreliableServer::Front {
    struct Answer {
        std::string fragment;
        int status;
        std::string body;
    };

    ContentServer content{RUBITINT_BUILD_DIR "/share/content", ContentServer::Catalogue::WithDailyPictures};
    httplib::Server http;
    int port = 0;
    std::thread listener;

    std::mutex lock;
    std::condition_variable released;
    std::vector<std::string> received;
    std::vector<std::string> stalled;
    std::vector<Answer> answers;

    void serve(const httplib::Request& request, httplib::Response& response) {
        // The lock is held only inside intercept(), so a slow forwarded request holds up neither
        // the other handlers nor the test.
        if (intercept(request.path + request.body, response)) return;
        httplib::Client client("http://" + content.address());
        const httplib::Result result =
            request.method == "POST" ? client.Post(request.path, request.body, request.get_header_value("Content-Type"))
                                     : client.Get(request.path);
        // Without any result from the content server there is no status to pass on, and the client
        // gets 502.
        response.status = result ? result->status : kBadGateway;
        if (result) response.body = result->body;
    }

    bool intercept(const std::string& request, httplib::Response& response) {
        std::unique_lock locked(lock);
        // Recorded before the wait, so requests() also counts a request that is still stalled. A
        // test can wait for it to arrive and then release it.
        received.push_back(request);
        const auto picksRequest = [&](const std::string& fragment) { return mentions(request, fragment); };
        // Waiting gives up the lock, which lets release() and other requests in. After each
        // wake-up the whole list is checked again, as another fragment may still hold this
        // request.
        released.wait(locked, [&] { return std::ranges::none_of(stalled, picksRequest); });

        // Looked up after the wait, so an answer added while the request was stalled still applies
        // to it.
        const auto answer = std::ranges::find_if(answers, picksRequest, &Answer::fragment);
        if (answer == answers.end()) return false;
        response.status = answer->status;
        response.body = answer->body;
        return true;
    }
};

UnreliableServer::UnreliableServer() : _front(std::make_unique<Front>()) {
    const auto serve = [this](const auto& request, auto& response) { _front->serve(request, response); };
    _front->http.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1).set_tcp_nodelay(true);
    // Binding before the thread starts makes the port known to address(). The constructor then
    // returns only once the server runs.
    _front->port = _front->http.bind_to_any_port("127.0.0.1");
    _front->listener = std::thread([this] { _front->http.listen_after_bind(); });
    while (!_front->http.is_running()) std::this_thread::yield();
}

UnreliableServer::~UnreliableServer() {
    // Wakes the stalled handlers first. The listener does not finish while a handler still waits,
    // so join() would otherwise block.
    recover();
    _front->http.stop();
    _front->listener.join();
}

std::string UnreliableServer::address() const {
    return "127.0.0.1:" + std::to_string(_front->port);
}

void UnreliableServer::answer(const std::string& fragment, int status, const std::string& body) {
    const std::lock_guard locked(_front->lock);
    // The search takes the first fit, so the newest goes in front: status 500 and then 404 for the
    // same fragment gives 404.
    _front->answers.insert(_front->answers.begin(), {fragment, status, body});
}

void UnreliableServer::stall(const std::string& fragment) {
    const std::lock_guard locked(_front->lock);
    _front->stalled.push_back(fragment);
}

void UnreliableServer::release() {
    const std::lock_guard locked(_front->lock);
    _front->stalled.clear();
    // Several handlers may be waiting, so all are woken.
    _front->released.notify_all();
}

void UnreliableServer::recover() {
    const std::lock_guard locked(_front->lock);
    _front->stalled.clear();
    _front->answers.clear();
    _front->released.notify_all();
}

int UnreliableServer::requests(const std::string& fragment) const {
    const std::lock_guard locked(_front->lock);
    const auto isPicked = [&](const std::string& request) { return mentions(request, fragment); };
    // Counts from the start, since neither release() nor recover() empties this list.
    return static_cast<int>(std::ranges::count_if(_front->received, isPicked));
}
