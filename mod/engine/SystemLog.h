#pragma once

#include <string_view>

namespace engine {

/// How urgent a log line is; the value is the letter that the line starts with.
enum class LogPriority : char { Debug = 'D', Warning = 'W', Error = 'E' };

/// Writes one line to the system's log, which is standard error here: "D/main: text". Any thread.
void systemLog(LogPriority priority, std::string_view tag, std::string_view text);

}  // namespace engine
