/*
 * Formats a log line in one fprintf call, with precisions because a string_view need not end in a
 * null.
 */
#include "mod/engine/SystemLog.h"

#include <cstdio>

namespace engine {

void systemLog(LogPriority priority, std::string_view tag, std::string_view text) {
    std::fprintf(stderr, "%c/%.*s: %.*s\n", static_cast<char>(priority), static_cast<int>(tag.size()), tag.data(),
                 static_cast<int>(text.size()), text.data());
}

}  // namespace engine
