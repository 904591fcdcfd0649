#include "mod/core/FThreadTasks.h"

#include <system_error>
#include <thread>

void FThreadTasks::Task::run() {
    if (_closure) _closure();
}

FThreadTasks::FThreadTasks() : _maxCount(std::max(static_cast<int>(std::thread::hardware_concurrency()), 1)) {}

FThreadTasks::~FThreadTasks() {
    const FSync::Stack lock(_sync);
    while (_runningCount > 0) _changed.wait();
}

void FThreadTasks::add(const std::function<void()>& closure) {
    const FSync::Stack lock(_sync);
    _queue.add(new Task(closure));
    _run();
}

void FThreadTasks::setMaxCount(int count) {
    const FSync::Stack lock(_sync);
    _maxCount = count;
    // The queue cannot shrink while the lock is held, and a worker beyond its length would find nothing to do.
    long long wanted = _queue.count;
    while (wanted > 0 && _run()) --wanted;
}

void FThreadTasks::wait() {
    const FSync::Stack lock(_sync);
    while (!_queue.isEmpty() || _runningCount > 0) _changed.wait();
}

bool FThreadTasks::_run() {
    if (_runningCount >= _maxCount) return false;
    try {
        std::thread(_thread, this).detach();
    } catch (const std::system_error&) {
        // The system has no thread to spare: the task stays for another worker, or the next attempt.
        return false;
    }
    ++_runningCount;
    _changed.broadcast();
    return true;
}

void FThreadTasks::thread() {
    for (;;) {
        const FSync::Stack lock(_sync);
        const FObjectWrapper<Task> task = _queue.popObject(0);
        if (!task) {
            --_runningCount;
            _changed.broadcast();
            return;
        }
        lock.unlock();
        task->run();
    }
}
