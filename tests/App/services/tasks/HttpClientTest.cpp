/*
 * Exercises the HTTP client over real sockets: routing, redirects, size limits, certificates and
 * shutdown. The client works in the background and hands its answers over through the Director's
 * scheduler, so a test must keep ticking to receive one. The fetch helper does this for a single
 * request and returns a copy of the answer. Failures arrive the same way, with status 0 and an
 * error text.
 */
#include "mod/engine/HttpClient.h"

#include <gmock/gmock.h>

#include <optional>

#include "mod/engine/Director.h"
#include "tests/App/services/tasks/LoopbackServer.h"

namespace {

using namespace std::chrono_literals;
using engine::HttpClient;
using engine::HttpResponse;
using testing::HasSubstr;

engine::HttpRequest get(const std::string& url) {
    engine::HttpRequest request;
    request.url = url;
    return request;
}

// The pause lets the network make progress in real time, while the scheduler itself is told that
// no time has passed.
void tick() {
    std::this_thread::sleep_for(1ms);
    engine::Director::shared().scheduler().tick(0);
}

HttpResponse fetch(const std::string& url) {
    HttpClient client;
    std::optional<HttpResponse> answer;
    // The sending thread's id is captured when the request is made, and the callback must run on
    // that same thread. The response is copied because the caller reads it after the callback has
    // returned. There is no time limit here: fetch relies on the client to answer failures too.
    client.send(get(url), [&, sender = std::this_thread::get_id()](const HttpResponse* response) {
        EXPECT_EQ(std::this_thread::get_id(), sender);
        answer = *response;
    });
    while (!answer) tick();
    return *answer;
}

TEST(HttpClientThreads, ARouteGoesPastTheProxyAndRedirectsStayOnTheWeb) {
    // Both proxies point at a port where nothing should listen, so a request that went through
    // them would fail.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    setenv("https_proxy", "http://127.0.0.1:1", 1);
    LoopbackServer server;
    server.http.Get("/to",
                    [](const auto& request, auto& response) { response.set_redirect(request.get_param_value("url")); });
    server.start();

    // The route must match in spite of the capitals and must carry an https address to a server
    // that speaks plain HTTP. The redirect is relative and stays on the same host.
    const HttpResponse redirected = fetch("https://Server.Test/to?url=/file");
    EXPECT_EQ(std::string(redirected.body.begin(), redirected.body.end()), "content") << redirected.error;

    // A local file is refused both as the address itself and as the target of a redirect; the
    // third is no valid address at all.
    for (const char* url : {"file:///etc/passwd", "http://server.test/to?url=file:///etc/passwd", "no address"}) {
        const HttpResponse refused = fetch(url);
        EXPECT_TRUE(refused.statusCode == 0 && refused.body.empty() && !refused.error.empty()) << url;
    }
}

TEST(HttpClientThreads, AnEndlessAnswerIsCutOff) {
    LoopbackServer server;
    server.http.Get("/endless", [](const auto&, auto& response) {
        // Sends blocks of 1,048,576 bytes for as long as the client accepts them, so the transfer
        // ends when the client breaks it off.
        response.set_chunked_content_provider("text/plain", [block = std::string(1 << 20, 'x')](size_t, auto& sink) {
            return sink.write(block.data(), block.size());
        });
    });
    server.start();
    const HttpResponse response = fetch("http://server.test/endless");
    EXPECT_EQ(response.statusCode, 0);
    EXPECT_THAT(response.error, HasSubstr("size"));
}

TEST(HttpClientThreads, ASelfSignedCertificateIsRefused) {
    // The proxy settings of an earlier test stay in the process environment; this makes the client
    // connect directly.
    setenv("no_proxy", "*", 1);
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    // The certificate is valid for an hour from now, so its dates are not what gets it refused. It
    // is signed with its own key, which no authority vouches for.
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    httplib::SSLServer server(certificate.get(), key.get());
    const int port = server.bind_to_any_port("127.0.0.1");
    const std::jthread listener([&] { server.listen_after_bind(); });
    const HttpResponse response = fetch("https://127.0.0.1:" + std::to_string(port) + "/");
    // Must come before the end of the scope, where the listener thread is joined: without it
    // listen_after_bind would not return and the join would hang.
    server.stop();
    EXPECT_EQ(response.statusCode, 0);
    EXPECT_THAT(response.error, HasSubstr("certificate problem"));
}

TEST(HttpClientThreads, StopsAtOnceWithRequestsInFlightAndAnswersUndelivered) {
    LoopbackServer server;
    server.start();
    auto client = std::make_unique<HttpClient>();
    for (const char* url : {"http://server.test/file", "http://server.test/stall", "http://server.test/stall"}) {
        client->send(get(url), [](const HttpResponse*) { ADD_FAILURE() << "called after its client was gone"; });
    }
    while (server.fileRequests < 1 || server.stalledRequests < 2) std::this_thread::sleep_for(20ms);

    // No tick has run since the requests were sent, so no answer can have been delivered, and the
    // two stalled ones will get none while the server lives. The client's destructor therefore has
    // to abort them instead of waiting.
    const auto before = std::chrono::steady_clock::now();
    client.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - before, 2s);
    // Would run a callback that was still queued for the destroyed client, and so fail the test.
    tick();
}

}  // namespace
