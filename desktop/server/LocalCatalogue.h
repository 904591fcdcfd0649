#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

// What the local server works out from the text of a static catalogue, in place of a real service. A catalogue that
// it cannot read has no pictures.

/// The catalogue with a daily picture, drawn from its library, for `today` and each of the 44 days before.
std::string withDailyPictures(const std::string& catalogue, std::chrono::sys_days today);

/// The API's answer to an action about the picture `spid`. Nothing for an unknown action.
///
/// The server knows no player, so it recommends only when a picture is completed: a few more of the same kind.
std::optional<std::string> answerAction(const std::string& catalogue, const std::string& action, int64_t spid);
