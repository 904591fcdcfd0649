/*
 * Moves tasks between three maps: the list of tasks, the queue of allowed ones that wait for a
 * slot, and the results not yet handed over. allow() starts a task or queues it; process() leads
 * to taskCompleted(), which records the outcome, sorts the list and fills the freed slot, and
 * updated() passes the outcome to a receiver. The list and the results are keyed by _place, the
 * queue by _urgency(), so an entry must be taken out before its key changes.
 */
#include "App/services/TaskManager.h"

using State = TaskManager::Task::State;

TaskManager::~TaskManager() = default;

void TaskManager::allow(Task& task, bool flag) {
    FSync::Stack locked(_lock);
    // Set before the branches, because _rewind() and _requeue() read it to decide whether the task
    // may queue.
    task._allowed = flag;
    if (flag && task._state == State::Done && !isResultLost(task)) {
        _markUpdated(task);
    } else if (flag && task._state != State::Processing && _running < _maximumRunning) {
        _start(task);
    } else if (flag && task._isFinished()) {
        _rewind(task);
    } else {
        // Left for this branch are a running task, a waiting one without a free slot, and any task
        // no longer allowed.
        _requeue(task);
    }
}

void TaskManager::reset(Task& task, const std::function<void()>& afterwards) {
    FSync::Stack locked(_lock);
    // The work itself goes on; taskCompleted() sees the mark and rewinds the task instead of
    // storing the result.
    if (task._state == State::Processing) task._resetRequested = true;
    if (!task._isFinished()) return;
    _rewind(task);
    if (afterwards) afterwards();
}

void TaskManager::clear(bool clearDone, bool resetRunning) {
    enumerate([&](Task& task) {
        if (clearDone && task._isFinished() && task._allowers == 0) {
            _rewind(task);
            // Has to follow _rewind(), which takes the task out of the undelivered results.
            _markUpdated(task);
        }
        if (resetRunning && task._state == State::Processing) task._resetRequested = true;
    });
}

void TaskManager::updated(const Receiver& receiver) {
    FSync::Stack locked(_lock);
    const int64_t walk = ++_deliveryWalks;
    // A receiver may complete further tasks, which reorders the list: so it is walked in rounds, over copies.
    while (true) {
        const auto due = _dueIn(walk, receiver != nullptr);
        if (due.empty()) return;
        for (Task* task : due) {
            if (!_undelivered.contains(task->_place)) continue;
            // Marked before the receiver runs, so a task that completes again inside its own
            // delivery waits for the next call of updated().
            task->_lastDeliveryWalk = walk;
            _deliver(*task, receiver);
        }
    }
}

void TaskManager::enumerate(const std::function<void(Task&)>& visit) {
    FSync::Stack locked(_lock);
    std::vector<FObjectWrapper<Task>> tasks;
    tasks.reserve(_tasks.size());
    for (const auto& [place, task] : _tasks) tasks.push_back(task);
    for (Task* task : tasks) visit(*task);
}

void TaskManager::synced(Task&, const std::function<void()>& work) {
    FSync::Stack locked(_lock);
    work();
}

void TaskManager::taskCompleted(Task& task, State state, const std::string& message) {
    FSync::Stack locked(_lock);
    --_running;
    if (std::exchange(task._resetRequested, false)) {
        _rewind(task);
    } else {
        task._state = state;
        task._message = message;
        task._completed = timestamp_t::now();
        _markUpdated(task);
    }
    _sort();
    _startWaiting();
}

TaskManager::Task* TaskManager::_find(const std::string& name) {
    FSync::Stack locked(_lock);
    const auto found = _names.find(name);
    return found == _names.end() ? nullptr : found->second;
}

timestamp_t TaskManager::_completedAt(const Task& task) {
    FSync::Stack locked(_lock);
    return task._completed;
}

void TaskManager::_enlist(Task& task, int priority, Receiver callback) {
    task._priority = priority;
    task._callback = std::move(callback);
    task._sequence = ++_created;
    // The highest rank puts new tasks behind all sorted ones, in the order they were made.
    task._place = {kUnsortedRank, task._sequence};
    _tasks.emplace(task._place, &task);
    _unsorted.push_back(&task);
}

void TaskManager::_askAgain(Task& task, int priority) {
    if (priority > task._priority) {
        // The queue's key contains the priority, so the entry could not be found once the priority
        // has changed.
        _queue.erase(task._urgency());
        task._priority = priority;
        _requeue(task);
        _unsorted.push_back(&task);
    }
    if (task._state == State::Done && isResultLost(task)) _rewind(task);
    if (task._isFinished()) _markUpdated(task);
}

void TaskManager::_vote(Task& task, int change) {
    // A handle that repeats allow(true) votes 0: the count stays right, yet allow() runs again and
    // can restart a failed task.
    task._allowers += change;
    allow(task, task._allowers > 0);
}

void TaskManager::_withdraw(Task& task) {
    // While other handles still allow the task nothing is done, so dropping one handle does not
    // deliver a result again.
    if (--task._allowers == 0) allow(task, false);
}

void TaskManager::_start(Task& task) {
    ++_running;
    ++task._attempts;
    task._state = State::Processing;
    task._message.clear();
    // An unnamed task that was delivered has left the list, but its handle can still start it.
    _tasks.try_emplace(task._place, &task);
    _undelivered.erase(task._place);
    _queue.erase(task._urgency());
    // Comes last because the work may complete inside this call, and taskCompleted() needs the
    // slot and the state already set.
    process(task);
}

void TaskManager::_startWaiting() {
    // A task that completes inside process() comes back here; the loop that started it goes on by itself.
    if (std::exchange(_isStartingWaiting, true)) return;
    while (_running < _maximumRunning && !_queue.empty()) _start(*_queue.begin()->second);
    _isStartingWaiting = false;
}

void TaskManager::_rewind(Task& task) {
    task.onClear();
    task._state = State::Waiting;
    task._message.clear();
    _undelivered.erase(task._place);
    // Needs the Waiting state set above, or the task would be taken out of the queue instead of
    // entering it.
    _requeue(task);
}

void TaskManager::_requeue(Task& task) {
    if (task._allowed && task._state == State::Waiting) {
        _tasks.try_emplace(task._place, &task);
        _queue.emplace(task._urgency(), &task);
    } else {
        _queue.erase(task._urgency());
    }
}

void TaskManager::_sort() {
    for (Task* task : _unsorted) {
        // A third task with priority 5 moves from the unsorted rank to {-5, 3}. It is put back
        // only into the maps that held it, so a delivered unnamed task does not return to the
        // list.
        const Place from = std::exchange(task->_place, task->_urgency());
        if (_tasks.erase(from)) _tasks.emplace(task->_place, task);
        if (_undelivered.erase(from)) _undelivered.emplace(task->_place, task);
    }
    _unsorted.clear();
}

void TaskManager::_markUpdated(Task& task) {
    if (_tasks.contains(task._place)) _undelivered.emplace(task._place, &task);
}

std::vector<FObjectWrapper<TaskManager::Task>> TaskManager::_dueIn(int64_t walk, bool hasReceiver) const {
    std::vector<FObjectWrapper<Task>> due;
    for (const auto& [place, task] : _undelivered) {
        // Without a receiver, tasks that have no callback stay undelivered. The copies keep the
        // tasks alive while receivers run.
        if (task->_lastDeliveryWalk < walk && (hasReceiver || task->_callback)) due.push_back(task);
    }
    return due;
}

void TaskManager::_deliver(Task& task, const Receiver& receiver) {
    // A receiver may restart the task. A changed count then shows that an undelivered entry
    // belongs to the new attempt and must stay, and a restarted or queued unnamed task keeps its
    // place in the list.
    const int64_t attempts = task._attempts;
    (task._callback ? task._callback : receiver)(task, task._state);

    const bool wasRestarted = task._attempts != attempts || _queue.contains(task._urgency());
    if (task._attempts == attempts) _undelivered.erase(task._place);
    if (task._callback && !wasRestarted) _tasks.erase(task._place);
}
