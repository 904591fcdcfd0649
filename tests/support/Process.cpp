/*
 * Runs a command through env(1) in a forked child whose output streams go to two files in the
 * scratch folder, where they can be read while it runs. isRunning() collects the exit status
 * without blocking and stores it; signal(), wait() and the destructor all build on it. The
 * destructor asks with SIGTERM, gives the program five seconds, and then kills it.
 */
#include "tests/support/Process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "tests/support/ScratchFolder.h"

namespace {

constexpr int kSignalStatusBase = 128;
constexpr int kCannotRunStatus = 127;
constexpr double kSecondsToEnd = 5;

// The process number keeps apart the processes that share the scratch folder, and the counter the
// programs that one of them starts.
std::string newStreamsPrefix() {
    static int count = 0;
    return scratchFolder() + "/process-" + std::to_string(getpid()) + "-" + std::to_string(++count);
}

/// The arguments with which env(1) runs `command` in the changed environment.
std::vector<const char*> throughEnv(const std::vector<std::string>& command, const std::vector<std::string>& changes) {
    // env takes its options before the assignments, so each "-u" goes in right behind the
    // program's name: the changes "A=1" and "B" with the command "ls" give env -u B A=1 ls. The
    // pointers borrow from both parameters, which must outlive the result.
    std::vector<const char*> arguments{"env"};
    for (const std::string& change : changes) {
        if (change.find('=') == std::string::npos) {
            arguments.insert(arguments.begin() + 1, {"-u", change.c_str()});
        } else {
            arguments.push_back(change.c_str());
        }
    }
    for (const std::string& word : command) arguments.push_back(word.c_str());
    arguments.push_back(nullptr);
    return arguments;
}

}  // namespace

Process::Process(const std::vector<std::string>& command, const std::vector<std::string>& environment)
    : _streamsPrefix(newStreamsPrefix()) {
    const std::vector<const char*> arguments = throughEnv(command, environment);
    const int output = open((_streamsPrefix + ".out").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    const int errors = open((_streamsPrefix + ".err").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    _pid = fork();
    if (_pid == 0) {
        // The kernel sends this signal when the thread that forked ends, and the setting outlasts
        // the exec.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The copies made by dup2 do not inherit O_CLOEXEC, so they stay open in the new program
        // while the originals close.
        dup2(output, STDOUT_FILENO);
        dup2(errors, STDERR_FILENO);
        execvp(arguments[0], const_cast<char* const*>(arguments.data()));
        // Reached only when exec fails. Unlike exit(), it does not run the exit handlers and
        // static destructors copied from the test.
        _exit(kCannotRunStatus);
    }
    // With a status set, isRunning() is false, so signal() never passes -1 to kill(), which would
    // address every process it may signal.
    if (_pid < 0) _status = kCannotRunStatus;
    close(output);
    close(errors);
}

Process::~Process() {
    signal(SIGTERM);
    if (waitUntil([this] { return !isRunning(); }, kSecondsToEnd)) return;
    signal(SIGKILL);
    wait();
}

void Process::signal(int number) {
    if (isRunning()) kill(_pid, number);
}

bool Process::isRunning() {
    // Once the status is stored, waitpid is not called again, as the number may by then belong to
    // another process. A program ended by SIGKILL, signal 9, gives 137.
    if (int status = 0; !_status && waitpid(_pid, &status, WNOHANG) == _pid) {
        _status = WIFEXITED(status) ? WEXITSTATUS(status) : kSignalStatusBase + WTERMSIG(status);
    }
    return !_status;
}

int Process::wait() {
    EXPECT_TRUE(waitUntil([this] { return !isRunning(); })) << "The program does not end";
    return _status.value_or(-1);
}

std::string Process::output() const {
    return readFile(_streamsPrefix + ".out");
}

std::string Process::errors() const {
    return readFile(_streamsPrefix + ".err");
}

bool waitUntil(const std::function<bool()>& condition, double timeout) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration<double>(timeout);
    while (!condition()) {
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}
