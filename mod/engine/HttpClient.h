#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// What HttpClient::send is to ask for.
struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    /// What a POST sends, as "application/x-www-form-urlencoded".
    std::string body;
    std::chrono::seconds connectTimeout{30};
    /// How long the server may stall once connected.
    std::chrono::seconds readTimeout{60};
};

/// How a request ended.
struct HttpResponse {
    /// The server's status, or 0 when no whole answer arrived; `error` then says why.
    int statusCode = 0;
    std::string error;
    std::vector<uint8_t> body;
};

/// Sends web requests side by side on one thread of its own, which starts with the first of them. It speaks only http
/// and https, checks certificates, and follows a few redirects, though never from https to http.
///
/// Main thread only. Callbacks are called, and destroyed, on the main thread, from the scheduler.
class HttpClient {
public:
    /// The response is null when the request could not even be started.
    using Callback = std::function<void(const HttpResponse*)>;

    /// A longer answer fails its request.
    static constexpr size_t kMaxBodySize = 64 << 20;

    HttpClient();
    /// Abandons the requests in flight at once; their callbacks are never called.
    ~HttpClient();

    /// Calls back exactly once, in a later frame.
    void send(const HttpRequest& request, Callback callback);

    /// From now on every client sends its requests for `host`, https ones too, as plain http to `address`
    /// ("HOST:PORT"), past any proxy. An empty address removes the route. Any thread.
    static void route(const std::string& host, const std::string& address);

private:
    class Worker;

    std::shared_ptr<Worker> _worker;
};

}  // namespace engine
