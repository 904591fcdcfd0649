/*
 * Takes the wall clock, which can jump backwards when it is reset.
 */
#include "App/services/timestamp_t.h"

#include <sys/time.h>

timestamp_t timestamp_t::now() {
    timeval time{};
    gettimeofday(&time, nullptr);
    return {time.tv_sec, static_cast<int32_t>(time.tv_usec)};
}
