/*
 * Tests the flag and fills the queue under one lock, so that no function slips in after
 * onConsented() has emptied the queue; functions run unlocked.
 */
#include "App/services/ConsentLifeCycle.h"

#include <utility>

ConsentLifeCycle ConsentLifeCycle::instance;

void ConsentLifeCycle::callAfterConsented(std::function<void()> function) {
    FSync::Stack locked(_lock);
    if (!_consented) return _queue.push_back(std::move(function));
    locked.unlock();
    function();
}

void ConsentLifeCycle::onConsented() {
    FSync::Stack locked(_lock);
    _consented = true;
    const auto waiting = std::exchange(_queue, {});
    locked.unlock();
    for (const auto& function : waiting) function();
}
