#include "tests/support/ProgramWatch.h"

#include <unistd.h>

#include <sstream>
#include <thread>

#include "tests/support/ScratchFolder.h"

namespace {

/// Less often than the condition, which may be polled every few milliseconds for a measurement.
constexpr auto kTimeBetweenLooks = std::chrono::milliseconds(100);
constexpr double kStirSeconds = 0.05;

/// utime and stime: the 14th and 15th fields of /proc/PID/stat, counted after the name, which may hold spaces.
constexpr int kFieldsBeforeTimes = 11;

}  // namespace

ProgramWatch::ProgramWatch(Process& program, Patience patience)
    : _program(program),
      _patience(patience),
      _startSeconds(_processorSeconds()),
      _nextLook(Clock::now()),
      _stirTime(Clock::now()),
      _stirSeconds(_startSeconds) {}

bool ProgramWatch::await(const std::function<bool()>& condition, std::chrono::milliseconds pause) {
    while (!condition()) {
        if (_hasFailed()) return false;
        std::this_thread::sleep_for(pause);
    }
    return true;
}

bool ProgramWatch::_hasFailed() {
    const Clock::time_point now = Clock::now();
    if (now < _nextLook) return false;
    _nextLook = now + kTimeBetweenLooks;

    if (!_program.isRunning()) {
        _state = "ended with " + std::to_string(_program.wait());
        return true;
    }
    const double used = _processorSeconds();
    if (used - _stirSeconds >= kStirSeconds) {
        _stirTime = now;
        _stirSeconds = used;
    }
    if (std::chrono::duration<double>(now - _stirTime).count() > _patience.stillSeconds) {
        _state = "hangs";
        return true;
    }
    return used - _startSeconds > _patience.workSeconds;
}

/// All its threads together. Zero for a program that has gone.
double ProgramWatch::_processorSeconds() const {
    const std::string stat = readFile("/proc/" + std::to_string(_program.pid()) + "/stat");
    std::istringstream fields(stat.substr(stat.rfind(')') + 1));
    std::string skipped;
    for (int field = 0; field < kFieldsBeforeTimes; ++field) fields >> skipped;
    long userTicks = 0;
    long systemTicks = 0;
    fields >> userTicks >> systemTicks;
    return static_cast<double>(userTicks + systemTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}
