/*
 * Gathers an event's parameters in one map per type and passes them together to the Android side.
 */
#include "App/services/AppEvent.h"

#include "mod/ftarvo/FPlatformAndroid.h"

namespace {

constexpr size_t kMaxParameterBytes = 100;

bool continuesUtf8Character(char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

AppEvent& AppEvent::sparam(const std::string& key, const std::string& value) {
    // If a three-byte character starts at byte 99, the cut at 100 moves back to 99. For a short
    // value the loop reads the terminating null and stops at once.
    size_t length = std::min(value.size(), kMaxParameterBytes);
    while (length > 0 && continuesUtf8Character(value[length])) --length;
    _strings[key] = value.substr(0, length);
    return *this;
}

AppEvent& AppEvent::iparam(const std::string& key, int64_t value) {
    _integers[key] = value;
    return *this;
}

AppEvent& AppEvent::fparam(const std::string& key, double value) {
    _doubles[key] = value;
    return *this;
}

void AppEvent::log() {
    _logged = true;
    syslog();
}

void AppEvent::syslog() const {
    FPlatformAndroid::LogEvent(_name, _strings, _integers, _doubles);
}
