/*
 * Runs queued work once the constraints it waits for are calculated. push() counts an item's
 * missing dependencies and files its index as a waiter; resolve() runs ready items and counts down
 * the waiters of each constraint just calculated. Items that wait for each other never count down
 * to zero, so they stay in the entries, where isAllResolved() finds them.
 */
#include "mod/ftarvo/layout/FLayout5ConstraintStack.h"

#include <algorithm>

#include "mod/ftarvo/layout/FLayout5Reports.h"
#include "mod/ftarvo/layout/LayoutExpressionNodeHandler.h"

namespace {
constexpr int kCalculatedTwice = 981;
}

void FLayout5::ConstraintStackItem::resolve(engine::Node* rootNode) {
    if (constraint) {
        if (constraint->isCalced) reportLayout5(kCalculatedTwice, "!c->isCalced");
        constraint->isCalced = true;

        LayoutExpressionNodeHandler handler(*layoutExpressionNodeProcessor, *parentNodeProcessor, rootNode);
        const LayoutExpressionObject* expression = constraint->currentExpression();
        constraint->value = expression ? expression->calculate(&handler) : 0;
    }
    if (onResolved) onResolved();
}

void FLayout5::ConstraintStack::push(FObjectWrapper<ConstraintStackItem> item) {
    const size_t index = _entries.size();
    size_t missingCount = 0;
    // A dependency listed twice counts twice and is also woken twice, so the count still reaches
    // zero.
    for (const Constraint* dependency : item->loopDependencies) {
        if (dependency->isCalced) continue;
        _waiters.emplace(dependency, index);
        ++missingCount;
    }
    if (missingCount == 0) _ready.insert(index);
    _entries.push_back({std::move(item), missingCount});
}

void FLayout5::ConstraintStack::resolve(engine::Node* rootNode) {
    size_t scanned = 0;
    while (!_ready.empty()) {
        // Scans on from the last index, then wraps to the oldest: if 1 and 5 are ready after 3
        // ran, 5 goes first.
        const auto ahead = _ready.lower_bound(scanned);
        const auto next = ahead != _ready.end() ? ahead : _ready.begin();
        scanned = *next;
        _ready.erase(next);

        // Moved out first: if the work pushes items, the entries may reallocate, and the local
        // keeps this item alive.
        const FObjectWrapper<ConstraintStackItem> item = std::move(_entries[scanned].item);
        item->resolve(rootNode);
        if (item->constraint) _wakeWaitersOf(item->constraint);
    }
}

bool FLayout5::ConstraintStack::isAllResolved() const {
    return std::ranges::none_of(_entries, [](const Entry& entry) { return entry.item && entry.item->constraint; });
}

void FLayout5::ConstraintStack::_wakeWaitersOf(const Constraint* constraint) {
    const auto [first, last] = _waiters.equal_range(constraint);
    for (auto waiter = first; waiter != last; ++waiter) {
        if (--_entries[waiter->second].missingCount == 0) _ready.insert(waiter->second);
    }
    _waiters.erase(first, last);
}
