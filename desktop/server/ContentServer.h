#pragma once

#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

/// Stands in for the content server: serves a content folder and the API over HTTP, on a free port of 127.0.0.1 and
/// on threads of its own, for as long as it lives. It keeps no state.
class ContentServer {
public:
    enum class Catalogue { AsItStands, WithDailyPictures };

    /// Throws HostError when there is no such folder or no port.
    ContentServer(const std::string& folder, Catalogue catalogue);
    ~ContentServer();

    /// "127.0.0.1:PORT".
    const std::string& address() const { return _address; }

private:
    std::unique_ptr<httplib::Server> _server;
    std::string _address;
    std::thread _listener;
};
