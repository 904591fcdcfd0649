/*
 * Sets up one libcurl handle per request and collects its answer. create() configures the handle
 * for the caller to run, _onData gathers the body as it arrives, and finish() turns the outcome
 * into an HttpResponse. The route table is shared between threads and is read in create(), so a
 * later route() does not touch a transfer that already exists.
 */
#include "mod/engine/HttpTransfer.h"

#include <map>
#include <mutex>

#include "mod/core/FUtils.h"

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;

class Routes {
public:
    static Routes& shared() {
        static Routes routes;
        return routes;
    }

    void set(const std::string& host, const std::string& address) {
        const std::lock_guard locked(_mutex);
        // Host names ignore case, so find() folds them too. An empty address is stored, not
        // erased, and reads the same as no route.
        _addresses[FUtils::str_tolower(host)] = address;
    }

    /// Empty for a host that has no route.
    std::string find(const std::string& host) {
        const std::lock_guard locked(_mutex);
        const auto found = _addresses.find(FUtils::str_tolower(host));
        return found == _addresses.end() ? std::string() : found->second;
    }

private:
    std::mutex _mutex;
    std::map<std::string, std::string> _addresses;
};

std::string partOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return {};
    std::string copy = text;
    curl_free(text);
    return copy;
}

}  // namespace

std::unique_ptr<HttpTransfer> HttpTransfer::create(const HttpRequest& request) {
    std::unique_ptr<HttpTransfer> transfer(new HttpTransfer);
    if (!transfer->_handle || !transfer->_url) return nullptr;
    transfer->_setRequest(request);
    transfer->_setAddress(request.url);
    return transfer;
}

void HttpTransfer::route(const std::string& host, const std::string& address) {
    Routes::shared().set(host, address);
}

// An HTTP error such as 404 still ends in CURLE_OK, so it keeps its status and body. The body is
// moved out, so call this once.
HttpResponse HttpTransfer::finish(CURLcode result) {
    HttpResponse response;
    if (result == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
        response.statusCode = static_cast<int>(status);
        response.body = std::move(_body);
    } else if (_isTooLong) {
        // Refusing data in _onData ends the transfer as a mere write error; the flag supplies the
        // real reason.
        response.error = curl_easy_strerror(CURLE_FILESIZE_EXCEEDED);
    } else {
        response.error = _error.front() ? _error.data() : curl_easy_strerror(result);
    }
    return response;
}

void HttpTransfer::_setRequest(const HttpRequest& request) {
    CURL* curl = handle();
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving a request up waits for its name look-up, which can take as long as it likes.
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);

    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.connectTimeout.count()));
    // Gives up when the speed stays below 1 byte per second for readTimeout; a slow answer that
    // keeps moving may take longer in total.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(request.readTimeout.count()));

    // libcurl keeps these pointers, so the transfer must stay at its address on the heap until the
    // handle is gone.
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, _error.data());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &HttpTransfer::_onData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);

    if (request.method == HttpRequest::Method::Post) {
        // The size goes first: COPYPOSTFIELDS copies that many bytes at once, and without it would
        // stop at the first zero byte.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    }
}

void HttpTransfer::_setAddress(const std::string& url) {
    CURL* curl = handle();
    if (curl_url_set(_url.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return;

    const std::string host = partOf(_url.get(), CURLUPART_HOST);
    const std::string address = Routes::shared().find(host);
    if (!address.empty()) {
        if (partOf(_url.get(), CURLUPART_SCHEME) == "https") curl_url_set(_url.get(), CURLUPART_SCHEME, "http", 0);
        // The blank port matches any port: host "api" and address "localhost:8080" make
        // "api::localhost:8080".
        _connectTo.reset(curl_slist_append(nullptr, (host + "::" + address).c_str()));
        curl_easy_setopt(curl, CURLOPT_CONNECT_TO, _connectTo.get());
        curl_easy_setopt(curl, CURLOPT_PROXY, "");
    }

    // Read after the rewrite above, so a routed https request counts as http and may be redirected
    // to either scheme.
    const bool isSecure = partOf(_url.get(), CURLUPART_SCHEME) == "https";
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, isSecure ? "https" : "http,https");
    curl_easy_setopt(curl, CURLOPT_CURLU, _url.get());
}

size_t HttpTransfer::_onData(char* data, size_t size, size_t count, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    const size_t length = size * count;
    // The body never grows past the limit, so the subtraction cannot wrap: with 67,108,864 bytes
    // allowed and 67,108,800 held, 64 more pass and 65 do not.
    transfer._isTooLong = length > HttpClient::kMaxBodySize - transfer._body.size();
    if (transfer._isTooLong) return CURL_WRITEFUNC_ERROR;
    transfer._body.insert(transfer._body.end(), data, data + length);
    return length;
}

}  // namespace engine
