/*
 * Settles on one address for the game's content and routes the content host there. A named folder
 * wins over a named server; with neither, the bundled pictures are served only if the built-in
 * host is reserved.
 */
#include "desktop/ContentSource.h"

#include "desktop/android/Activity.h"

namespace {

/// Such a name is reserved, and belongs to no server anywhere.
constexpr bool kContentHostIsReserved = std::string_view(RUBITINT_CONTENT_HOST).ends_with(".test");

}  // namespace

ContentSource::ContentSource(const Options& options, const std::string& bundledFolder) : _address(options.server) {
    if (!options.contentFolder.empty()) {
        // The member keeps the server alive as long as this object.
        _address = _server.emplace(options.contentFolder, ContentServer::Catalogue::AsItStands).address();
    } else if (_address.empty() && kContentHostIsReserved) {
        _address = _server.emplace(bundledFolder, ContentServer::Catalogue::WithDailyPictures).address();
    }
}

void ContentSource::routeRequestsOf(Activity& activity) const {
    activity.routeHost(RUBITINT_CONTENT_HOST, _address);
}
