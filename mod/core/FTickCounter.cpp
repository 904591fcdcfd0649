/*
 * Reads the wall clock relative to its first reading, and keeps a list of live counters from which
 * a text report is built.
 */
#include "mod/core/FTickCounter.h"

#include <sys/time.h>

#include "mod/core/FHeap.h"
#include "mod/core/FUtils.h"

namespace {

constexpr float kMicrosecondsPerSecond = 1e6f;

// Made on first use, since counters may be static objects themselves.
FHeap<FTickCounter*>& allCounters() {
    static FHeap<FTickCounter*> counters;
    return counters;
}

}  // namespace

double FTickCounter::tick() {
    timeval now;
    if (gettimeofday(&now, nullptr) != 0) return 0.0;
    static const time_t origin = now.tv_sec;
    // Whole seconds are subtracted as integers, which keeps the float small enough to hold the
    // fraction: a first call at 100.25 s gives 0.25, one at 103.5 s gives 3.5.
    return static_cast<float>(now.tv_usec) / kMicrosecondsPerSecond + static_cast<float>(now.tv_sec - origin);
}

std::string FTickCounter::trace() {
    std::string text = "---tick_trace---:\n";
    for (long long i = 0; i < allCounters().count; ++i) {
        text += string_format("%lld)\t%s\n", i, allCounters()[i]->getTrace().c_str());
    }
    return text;
}

FTickCounter::FTickCounter(const char* name) : name(name) {
    // The list is complete before this constructor ends, so it outlives even a static counter,
    // whose destructor still needs it.
    allCounters().add(this);
}

FTickCounter::~FTickCounter() {
    allCounters().removeItem(this);
}

std::string FTickCounter::getTrace() const {
    return string_format("%d \t%g \t%g \t%s", count, total, total / count, name.c_str());
}
