/*
 * Answers HTTP requests from a folder on disk. The constructor checks the folder, binds a port and
 * starts the listening thread; the destructor stops and joins it. Each request passes through a
 * Site, which refuses paths that lead out of the folder, then answers an API action or sends a
 * file. Files are read anew for each request and a Site never changes, so the pool's threads need
 * no lock.
 */
#include "desktop/server/ContentServer.h"

#include <httplib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "desktop/android/HostError.h"
#include "desktop/server/LocalCatalogue.h"

namespace fs = std::filesystem;

namespace {

constexpr char kLoopback[] = "127.0.0.1";
constexpr char kCataloguePath[] = "main_android_2.0.0.json";
constexpr char kApiPath[] = "api/api.php";
constexpr char kJson[] = "application/json";
/// The game has at most six requests under way.
constexpr size_t kThreads = 6;
constexpr size_t kLongestRequestBody = size_t{64} * 1024;

enum Status { BadRequest = 400, Forbidden = 403, NotFound = 404 };

// Nothing for a missing path, a folder or an unreadable file, but an empty string for an empty
// file. The type is checked because Linux lets a stream open a folder.
std::optional<std::string> readFile(const fs::path& path) {
    std::error_code ignored;
    std::ifstream file(path, std::ios::binary);
    if (!fs::is_regular_file(path, ignored) || !file) return {};
    return (std::ostringstream() << file.rdbuf()).str();
}

/// Also looks through links.
bool liesInside(const fs::path& path, const fs::path& folder) {
    std::error_code error;
    // The part that does not exist is kept as written, so a missing file inside the folder counts
    // as inside and gets 404, not 403.
    const fs::path resolved = fs::weakly_canonical(path, error);
    // Compares whole path components: "/srv/content-old" is not inside "/srv/content". `folder`
    // must itself be canonical.
    return !error && std::ranges::mismatch(folder, resolved).in1 == folder.end();
}

struct Site {
    fs::path folder;
    ContentServer::Catalogue catalogue;

    void operator()(const httplib::Request& request, httplib::Response& response) const {
        // Joining an absolute path to `folder` would replace it, so the leading slash goes.
        // "/a/../api/api.php" becomes "api/api.php", the form that the constants have.
        const fs::path path = fs::path(request.path).relative_path().lexically_normal();
        if (request.path.find('\0') != std::string::npos || !liesInside(folder / path, folder)) {
            response.status = Forbidden;
        } else if (path == kApiPath) {
            serveApi(request, response);
        } else {
            serveFile(path, response);
        }
    }

    void serveApi(const httplib::Request& request, httplib::Response& response) const {
        // A missing or non-numeric spid becomes 0.
        const int64_t spid = std::strtoll(request.get_param_value("spid").c_str(), nullptr, 10);
        const std::optional<std::string> answer =
            answerAction(readFile(folder / kCataloguePath).value_or(""), request.get_param_value("action"), spid);
        if (answer) return response.set_content(*answer, kJson);
        response.status = BadRequest;
    }

    void serveFile(const fs::path& path, httplib::Response& response) const {
        std::optional<std::string> content = readFile(folder / path);
        if (!content) {
            response.status = NotFound;
            return;
        }
        // The day is counted in UTC and taken for each request, so a server that runs past
        // midnight moves on to the new day.
        if (path == kCataloguePath && catalogue == ContentServer::Catalogue::WithDailyPictures) {
            content = withDailyPictures(*content, floor<std::chrono::days>(std::chrono::system_clock::now()));
        }
        // The catalogue too: as JSON it would be compressed, which takes far longer than loopback needs to carry it.
        response.set_content(*content, "application/octet-stream");
    }
};

}  // namespace

ContentServer::ContentServer(const std::string& folder, Catalogue catalogue)
    : _server(std::make_unique<httplib::Server>()) {
    if (!fs::is_directory(folder)) throw HostError("there is no content folder " + folder);
    // If the folder is reached through a link, its unresolved name would match no resolved path,
    // and every request would be refused.
    const Site site{fs::canonical(folder), catalogue};
    // Each handler keeps its own copy of `site`, which ends with the constructor.
    _server->Get(".*", site).Post(".*", site);
    _server->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    _server->set_payload_max_length(kLongestRequestBody);
    _server->set_tcp_nodelay(true);
    // An idle connection would hold up the game's exit.
    _server->set_keep_alive_max_count(1);

    // Binding before the thread starts makes the port known when the constructor returns, and
    // leaves no thread to join if it fails.
    const int port = _server->bind_to_any_port(kLoopback);
    if (port < 0) throw HostError("the content server cannot listen on " + std::string(kLoopback));
    _address = kLoopback + (':' + std::to_string(port));
    _listener = std::thread([this] { _server->listen_after_bind(); });
    // Until it runs, it would not notice being stopped.
    while (!_server->is_running()) std::this_thread::yield();
}

ContentServer::~ContentServer() {
    // Stopping makes the listener return, without which the join would wait forever. The join must
    // come before `_server` is destroyed, since the thread uses it.
    _server->stop();
    _listener.join();
}
