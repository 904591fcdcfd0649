#pragma once

#include <curl/curl.h>

#include <array>
#include <memory>
#include <string>

#include "mod/engine/HttpClient.h"

namespace engine {

/// One request of an HttpClient as libcurl sees it, and the answer as it comes in. One thread at a time.
class HttpTransfer {
public:
    /// Null when libcurl has no handle to give. An address that it cannot use fails later, like any other request.
    static std::unique_ptr<HttpTransfer> create(const HttpRequest& request);

    /// See HttpClient::route.
    static void route(const std::string& host, const std::string& address);

    CURL* handle() const { return _handle.get(); }

    /// The response, once libcurl has ended the transfer with `result`.
    HttpResponse finish(CURLcode result);

private:
    HttpTransfer() = default;
    void _setRequest(const HttpRequest& request);
    void _setAddress(const std::string& url);
    static size_t _onData(char* data, size_t size, size_t count, void* self);

    std::vector<uint8_t> _body;
    bool _isTooLong = false;
    std::array<char, CURL_ERROR_SIZE> _error{};
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> _url{curl_url(), curl_url_cleanup};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _connectTo{nullptr, curl_slist_free_all};
    /// Last, because it points at the others.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _handle{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace engine
