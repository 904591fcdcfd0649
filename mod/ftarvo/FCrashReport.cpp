/*
 * Guards the lines and the keys with one mutex. The readers return copies, so a caller holds
 * nothing that another thread could change after the lock is released.
 */
#include "mod/ftarvo/FCrashReport.h"

FCrashReport& FCrashReport::shared() {
    // A local static is initialised once even when several threads arrive together.
    static auto* report = new FCrashReport;
    return *report;
}

void FCrashReport::Log(std::string line) {
    const std::lock_guard lock(_mutex);
    if (_lines.size() == kMaxLines) _lines.pop_front();
    _lines.push_back(std::move(line));
}

void FCrashReport::SetCustomKey(const std::string& key, std::string value) {
    const std::lock_guard lock(_mutex);
    _keys[key] = std::move(value);
}

std::deque<std::string> FCrashReport::lines() const {
    const std::lock_guard lock(_mutex);
    return _lines;
}

std::string FCrashReport::customKey(const std::string& key) const {
    const std::lock_guard lock(_mutex);
    const auto found = _keys.find(key);
    return found == _keys.end() ? std::string() : found->second;
}
