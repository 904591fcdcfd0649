#pragma once

#include <functional>
#include <set>
#include <unordered_map>
#include <vector>

#include "mod/ftarvo/layout/FLayout5.h"
#include "mod/ftarvo/layout/LayoutExpressionNodeProcessor.h"

/// A piece of work that waits for constraints: either one more constraint to calculate, or a group, which only runs
/// `onResolved`.
class FLayout5::ConstraintStackItem : public FObjectRef {
public:
    /// Does the work. Every one of `loopDependencies` must be calculated.
    void resolve(engine::Node* rootNode);

    /// Null for a group.
    Constraint* constraint = nullptr;
    FObjectWrapper<LayoutExpressionNodeProcessor> layoutExpressionNodeProcessor;
    FObjectWrapper<LayoutExpressionNodeProcessor> parentNodeProcessor;
    std::function<void()> onResolved;
    Dependencies loopDependencies;
};

/// The pending work of one pass of the constraint layout.
///
/// Items are resolved in the order of a scan from the oldest to the newest, repeated while it gets anywhere; the
/// bounds that an expression sees depend on that order. The scan visits only items whose dependencies have all come
/// in, so thousands of waiting items cost nothing until then.
class FLayout5::ConstraintStack {
public:
    void push(FObjectWrapper<ConstraintStackItem> item);

    /// Resolves every item that can be. Items that wait for each other stay.
    void resolve(engine::Node* rootNode);

    /// Whether nothing but groups is left.
    bool isAllResolved() const;

private:
    struct Entry {
        /// Empty once resolved.
        FObjectWrapper<ConstraintStackItem> item;
        size_t missingCount;
    };

    void _wakeWaitersOf(const Constraint* constraint);

    /// Everything that was pushed, in order. The two containers below hold indices into it.
    std::vector<Entry> _entries;
    std::unordered_multimap<const Constraint*, size_t> _waiters;
    std::set<size_t> _ready;
};
