#pragma once

#include <optional>
#include <string>

#include "desktop/Options.h"
#include "desktop/server/ContentServer.h"

class Activity;

/// Where the game's requests for content go: to the server or the folder that the player named, else to the
/// pictures that came with the game. A build that names a real content server goes there by default.
class ContentSource {
public:
    /// Starts the local server when one is needed. Throws HostError.
    ContentSource(const Options& options, const std::string& bundledFolder);

    void routeRequestsOf(Activity& activity) const;

private:
    std::optional<ContentServer> _server;
    std::string _address;
};
