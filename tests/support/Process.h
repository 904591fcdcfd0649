#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// Another program, run by a test. It does not outlive this object or the test's process.
class Process {
public:
    /// Starts `command`, which is looked up in PATH. `environment` holds "NAME=value" to set and "NAME" to remove.
    explicit Process(const std::vector<std::string>& command, const std::vector<std::string>& environment = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t pid() const { return _pid; }
    void signal(int number);
    bool isRunning();
    /// The exit status, or 128 plus the signal that ended it. A program that does not end in time fails the test.
    int wait();

    /// What it has written so far to standard output and to standard error.
    std::string output() const;
    std::string errors() const;

private:
    std::string _streamsPrefix;
    pid_t _pid;
    std::optional<int> _status;
};

/// Polls `condition` on the real clock. False when it still does not hold after `timeout` seconds.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition, double timeout = 60);
