#include "App/services/CallAfterFlag.h"

#include <utility>

void CallAfterFlag::callAfter(std::function<void()> function) {
    FSync::Stack locked(_lock);
    if (_done) {
        function();
    } else {
        _queue.push_back(std::move(function));
    }
}

void CallAfterFlag::setDone() {
    FSync::Stack locked(_lock);
    _done = true;
    for (const auto& function : std::exchange(_queue, {})) function();
}
