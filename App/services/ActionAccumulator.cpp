/*
 * Counts actions and hands the total to `action` once the burst is old enough or flushed; a count
 * of 0 means that no burst is open.
 */
#include "App/services/ActionAccumulator.h"

#include <utility>

#include "App/services/AppUtils.h"
#include "mod/core/FTickCounter.h"

namespace {

constexpr double kBurstSeconds = 0.2;

}  // namespace

void ActionAccumulator::append() {
    if (_count++ == 0) _start = FTickCounter::tick();
}

void ActionAccumulator::update() {
    if (_count > 0 && FTickCounter::tick() - _start >= kBurstSeconds) _report("ActionAccumulator.update.action");
}

void ActionAccumulator::flush() {
    if (_count > 0) _report("ActionAccumulator.flush.action");
}

void ActionAccumulator::_report(const char* errorSource) {
    // Cleared before the call, so an action appended from inside it opens a new burst.
    const int64_t count = std::exchange(_count, 0);
    if (action) {
        action(count);
    } else {
        AppUtils::internalError(errorSource, 0);
    }
}
