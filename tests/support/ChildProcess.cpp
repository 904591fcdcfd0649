/*
 * Forks the test process, runs a body in the copy and turns the way the copy ended into test
 * results. The child raises a flag in shared memory at a failed assertion or an escaped
 * std::exception, and the parent reads it once waitpid() has returned. kill() and the destructor
 * both end in wait(), which forgets the process id, so a child is reaped once.
 */
#include "tests/support/ChildProcess.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "tests/support/Harness.h"

namespace {

class FailureFlag : public testing::EmptyTestEventListener {
public:
    explicit FailureFlag(bool* failed) : _failed(failed) {}
    void OnTestPartResult(const testing::TestPartResult& result) override { *_failed |= result.failed(); }

private:
    bool* _failed;
};

[[noreturn]] void runAsChild(const std::function<void()>& body, bool* failed) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    testing::UnitTest::GetInstance()->listeners().Append(new FailureFlag(failed));
    try {
        body();
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    // Success even after failed assertions, because the shared flag carries those.
    std::exit(EXIT_SUCCESS);
}

}  // namespace

ChildProcess::ChildProcess(const std::function<void()>& body)
    : _failed(
          static_cast<bool*>(mmap(nullptr, sizeof(bool), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))) {
    scratchFolder();
    // Output still buffered here would be copied by the fork and written twice.
    std::fflush(nullptr);
    _pid = fork();
    if (_pid == 0) runAsChild(body, _failed);
    EXPECT_GT(_pid, 0) << "Cannot start a child process";
}

ChildProcess::~ChildProcess() {
    kill();
    munmap(_failed, sizeof(bool));
}

void ChildProcess::kill() {
    if (_pid > 0) ::kill(_pid, SIGKILL);
    wait();
}

void ChildProcess::wait() {
    if (_pid <= 0) return;
    int status = 0;
    waitpid(std::exchange(_pid, -1), &status, 0);
    // kill() and crash() both end a child by SIGKILL, so that signal passes.
    if (WIFSIGNALED(status)) {
        EXPECT_EQ(WTERMSIG(status), SIGKILL) << "The child process crashed";
    } else {
        EXPECT_EQ(WEXITSTATUS(status), EXIT_SUCCESS) << "The child process did not exit cleanly";
    }
    EXPECT_FALSE(*_failed) << "The child process reported the failures above";
}

void runInChild(const std::function<void()>& body) {
    ChildProcess(body).wait();
}

void crash() {
    // SIGKILL skips the harness's destructor, so its checks have to run here.
    if (Harness* harness = Harness::current()) harness->verify();
    raise(SIGKILL);
    std::abort();
}
