#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <set>
#include <string>

// What the local server works out from the text of a static catalogue, in place of a real service. A catalogue that
// it cannot read has no pictures.

/// The catalogue with a daily picture, drawn from its library, for `today` and each of the 44 days before.
std::string withDailyPictures(const std::string& catalogue, std::chrono::sys_days today);

/// The API, for one player, whom it remembers for as long as it lives. Each completed picture makes it recommend a few
/// more of the same kind. Any thread.
class LocalApi {
public:
    /// The answer to an action about the picture `spid`. Nothing for an unknown action.
    std::optional<std::string> answer(const std::string& catalogue, const std::string& action, int64_t spid);

private:
    std::mutex _lock;
    /// The picture that the recommendations resemble: the last one completed.
    std::optional<int64_t> _model;
    /// Completed or turned down.
    std::set<int64_t> _unwanted;
};
