#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <string>

/// What a crash report would carry: the latest log lines, and named values that say what was going on.
/// It is kept in memory, where a debugger or a core dump finds it, and is sent nowhere. Any thread.
class FCrashReport {
public:
    static constexpr size_t kMaxLines = 256;

    /// The process's report. It outlives the exit handlers.
    static FCrashReport& shared();

    /// Adds a line; beyond kMaxLines the oldest one goes.
    void Log(std::string line);
    void SetCustomKey(const std::string& key, std::string value);

    /// The kept lines, oldest first.
    std::deque<std::string> lines() const;
    /// The value of `key`, empty when it was never set.
    std::string customKey(const std::string& key) const;

private:
    mutable std::mutex _mutex;
    std::deque<std::string> _lines;
    std::map<std::string, std::string> _keys;
};
