#pragma once

#include <sys/types.h>

#include <functional>

/// Runs a piece of a test in a copy of this process, so that the app can end or die and then start again on the
/// same data folder. A failure in the child fails the test. Make children BEFORE this process's own Harness.
///
///     runInChild([] {
///         Harness app;
///         paintSomething(app);
///         crash();
///     });
///     Harness restarted;
///
/// The child sees the test's variables as they were, and hands results back through files in scratchFolder().
/// Threads, such as a test's web server, stay behind in the parent.
class ChildProcess {
public:
    /// Starts `body`. When it returns, the child leaves through the library's exit path.
    explicit ChildProcess(const std::function<void()>& body);
    /// Kills a child that is still running.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// Ends the child wherever it is, with no chance to tidy up.
    void kill();
    /// Waits for the child's end. Any other end than a clean exit, kill() or crash() fails the test.
    void wait();

private:
    pid_t _pid = -1;
    /// In memory that both processes share, because a killed child has no exit status to tell it with.
    bool* _failed;
};

/// Runs `body` in a child process and waits for it.
void runInChild(const std::function<void()>& body);

/// In a child: verifies the harness, if there is one, and dies on the spot, as when the system kills the app.
[[noreturn]] void crash();
