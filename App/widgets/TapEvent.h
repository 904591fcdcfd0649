#pragma once

#include <cstdint>
#include <string>

#include "App/services/AppEvent.h"

/// Logs that the player tapped the control with the dotted name `source`.
inline void logTap(const std::string& source) {
    AppEvent("tap").sparam("source", source).log();
}

/// The same for a control that is about one picture.
inline void logTap(const std::string& source, int64_t spid) {
    AppEvent("tap").sparam("source", source).iparam("spid", spid).log();
}
