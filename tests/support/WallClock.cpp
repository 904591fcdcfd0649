#include "tests/support/WallClock.h"

#include <sys/time.h>

#include <ctime>

namespace {

thread_local time_t secondsPassed = 0;

}  // namespace

/// Takes the place of the C library's.
extern "C" int gettimeofday(timeval* time, void*) noexcept {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    *time = {now.tv_sec + secondsPassed, now.tv_nsec / 1000};
    return 0;
}

void passTime(int seconds) {
    secondsPassed += seconds;
}
