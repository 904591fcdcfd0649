#pragma once

#include <httplib.h>

#include <atomic>
#include <future>
#include <thread>

#include "mod/engine/HttpClient.h"

/// A real web server that stands for the host "server.test". Besides what a test adds, it has:
///
///     /file        "content"
///     /echo        (POST) the request's host, target and body
///     /cut         status 200, but only half of the promised body
///     /stall       no answer for as long as the server lives
class LoopbackServer {
public:
    LoopbackServer() {
        http.Get("/file", [this](const auto&, auto& response) {
            ++fileRequests;
            response.set_content("content", "text/plain");
        });
        http.Post("/echo", [](const auto& request, auto& response) {
            response.set_content(request.get_header_value("Host") + request.target + ' ' + request.body, "text/plain");
        });
        http.Get("/cut", [](const auto&, auto& response) {
            response.set_content_provider(8, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
                sink.write("half", 4);
                return false;
            });
        });
        http.Get("/stall", [this, closed = _closing.get_future().share()](const auto&, auto&) {
            ++stalledRequests;
            closed.wait();
        });
        http.set_keep_alive_max_count(1);
        _port = http.bind_to_any_port("127.0.0.1");
    }

    ~LoopbackServer() {
        _closing.set_value();
        http.stop();
        if (_thread.joinable()) _thread.join();
    }

    /// Call after adding the test's own paths.
    void start() {
        engine::HttpClient::route("server.test", address());
        _thread = std::thread([this] { http.listen_after_bind(); });
        while (!http.is_running()) std::this_thread::yield();
    }

    std::string address() const { return "127.0.0.1:" + std::to_string(_port); }

    httplib::Server http;
    std::atomic<int> fileRequests = 0;
    std::atomic<int> stalledRequests = 0;

private:
    std::promise<void> _closing;
    int _port = 0;
    std::thread _thread;
};
