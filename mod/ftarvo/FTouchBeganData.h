#pragma once

#include "mod/core/FHeap.h"
#include "mod/ftarvo/FTouchProcessorLayer.h"

/// What a handler may know about its rivals when it is offered a touch. Good for that one call only.
class FTouchBeganData {
public:
    explicit FTouchBeganData(const FTouchProcessorLayer::ActivePerformers& active) : activePerformers(&active) {}
    virtual ~FTouchBeganData() = default;

    /// Whether the touch is offered to another performer as well.
    bool isContested() const { return performers.count > 1; }

    /// Every touch held at this moment, those taken earlier in the same event included.
    const FTouchProcessorLayer::ActivePerformers* activePerformers;
    /// All who are offered this touch, the receiver included, in the order in which they are asked.
    FHeap<FTouchPerformer*> performers;
};
