#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "App/services/timestamp_t.h"
#include "mod/core/FObjectWrapper.h"
#include "mod/core/FSync.h"

/// The base of the app's background work. It runs a few tasks at a time, the most urgent first, and hands their results
/// over in updated(), which the screen on top calls once a frame.
///
///     auto handle = downloads.get<DownloadTask>(name, priority, url);
///     handle->allow(true);  // the task may run for as long as some handle allows it
///     downloads.updated([](TaskManager::Task& task, TaskManager::Task::State state) { ... });
///
/// Named tasks keep their results and live as long as the manager, so they pile up by the thousand; only clear() and
/// enumerate() visit them all. Every operation takes the manager's recursive lock, and receivers may call back into the
/// manager. Tasks and handles are reference-counted, so they are made and dropped on the main thread only, and no
/// allowing handle may outlive its manager.
class TaskManager {
    /// Orders tasks: the lowest rank first, the oldest first among equals.
    struct Place {
        int64_t rank = 0;
        int64_t sequence = 0;
        auto operator<=>(const Place&) const = default;
    };

public:
    /// One piece of work and its last result.
    class Task : public FObjectRef {
    public:
        enum class State { Waiting = 1, Processing = 2, Done = 3, Failed = 4 };

        explicit Task(std::string name) : _name(std::move(name)) {}

        /// What get() finds the task by; empty for a task made by add().
        const std::string& name() const { return _name; }
        State state() const { return _state; }
        /// What the last completion had to say, such as an error text.
        const std::string& message() const { return _message; }
        int priority() const { return _priority; }
        bool isAllowed() const { return _allowed; }

    protected:
        /// Drops the resources of the result: the task is about to wait again.
        virtual void onClear() {}

    private:
        friend class TaskManager;

        bool _isFinished() const { return _state == State::Done || _state == State::Failed; }
        Place _urgency() const { return {-int64_t{_priority}, _sequence}; }

        const std::string _name;
        State _state = State::Waiting;
        std::string _message;
        timestamp_t _completed;
        std::function<void(Task&, State)> _callback;
        int64_t _sequence = 0;
        int _priority = 0;
        int _allowers = 0;
        bool _allowed = false;
        bool _resetRequested = false;
        /// Where the task stands in the manager's list.
        Place _place;
        int64_t _attempts = 0;
        int64_t _lastDeliveryWalk = 0;
    };

    using Receiver = std::function<void(Task&, Task::State)>;

    /// One caller's hold on a task: it keeps the task alive, and lets it run while it allows it.
    template <class T>
    class TaskWrapper : public FObjectRef {
    public:
        TaskWrapper(TaskManager& manager, T& task) : _manager(manager), _task(&task) {}
        TaskWrapper(const TaskWrapper&) = delete;
        ~TaskWrapper() override {
            if (_allowing) _manager._withdraw(*_task);
        }

        T& task() const { return *_task; }
        bool holds(const Task& task) const { return &task == _task.get(); }

        /// The task stays allowed until the last of its handles stops allowing it or is destroyed.
        void allow(bool flag) { _manager._vote(*_task, int{flag} - int{std::exchange(_allowing, flag)}); }

        void reset() { _manager.reset(*_task); }

        /// Calls `read` with the task, its state and its message, under the manager's lock.
        void synced(const std::function<void(T&, Task::State, const std::string&)>& read) const {
            _manager.synced(*_task, [&] { read(*_task, _task->state(), _task->message()); });
        }

        /// When the task last completed; "never" before that. A reset does not change it.
        timestamp_t timestampCompleted() const { return _manager._completedAt(*_task); }

    private:
        TaskManager& _manager;
        FObjectWrapper<T> _task;
        bool _allowing = false;
    };

    template <class T>
    using Handle = FObjectWrapper<TaskWrapper<T>>;

    TaskManager(const TaskManager&) = delete;
    TaskManager& operator=(const TaskManager&) = delete;
    virtual ~TaskManager();

    /// Makes an unnamed T("", args...), whose result goes to `callback` alone; the manager then forgets it. To have it
    /// run although nobody keeps the handle, call the manager's allow() in place of the handle's.
    template <class T, class... Args>
    Handle<T> add(Receiver callback, Args&&... args) {
        FSync::Stack locked(_lock);
        T* task = new T(std::string(), std::forward<Args>(args)...);
        _enlist(*task, 0, std::move(callback));
        return new TaskWrapper<T>(*this, *task);
    }

    /// A new handle on the task of that name, which is made as T(name, args...) when there is none. A known task is
    /// raised to `priority`, and its result, if it has one, is delivered again. A name is always used with the same T.
    template <class T, class... Args>
    Handle<T> get(const std::string& name, int priority, Args&&... args) {
        FSync::Stack locked(_lock);
        Task*& task = _names[name];
        if (task) {
            _askAgain(*task, priority);
        } else {
            task = new T(name, std::forward<Args>(args)...);
            _enlist(*task, priority, nullptr);
        }
        return new TaskWrapper<T>(*this, static_cast<T&>(*task));
    }

    /// The task of that name; null when there is none or it is no T.
    template <class T>
    T* gettask(const std::string& name) {
        return dynamic_cast<T*>(_find(name));
    }

    /// True: a waiting or failed task starts, at once if a slot is free, and a done one is delivered again.
    /// False: the task will not start, but a running one goes on and keeps its result.
    void allow(Task& task, bool flag);

    /// Makes a finished task wait again, then calls `afterwards`. Of a running task only the coming result is dropped.
    void reset(Task& task, const std::function<void()>& afterwards = nullptr);

    /// `clearDone`: finished tasks that no handle allows drop their results, and are delivered as Waiting.
    /// `resetRunning`: running tasks will drop theirs.
    void clear(bool clearDone, bool resetRunning);

    /// Delivers every new result, in list order, to its task's own callback or else to `receiver`; without either it
    /// is kept for a later call. No task is delivered twice in one call. Main thread.
    void updated(const Receiver& receiver = nullptr);

    /// Visits every task in list order: by urgency as of the last completion, then the tasks made since.
    void enumerate(const std::function<void(Task&)>& visit);

    /// Runs `work` under the lock that guards the task.
    void synced(Task& task, const std::function<void()>& work);

    /// Ends the work that process() began, as Done or Failed, and hands the slot on. May be called from inside it.
    void taskCompleted(Task& task, Task::State state, const std::string& message);

protected:
    explicit TaskManager(int maximumRunning = 1) : _maximumRunning(maximumRunning) {}

    /// Starts the task's work without blocking. Called with the lock held; must lead to one taskCompleted().
    virtual void process(Task& task) = 0;

    /// Whether a done task's result has vanished, so that whoever asks for it next needs the work done again.
    virtual bool isResultLost(const Task&) const { return false; }

private:
    /// The rank of a task made since the list was last sorted.
    static constexpr int64_t kUnsortedRank = std::numeric_limits<int64_t>::max();

    Task* _find(const std::string& name);
    timestamp_t _completedAt(const Task& task);
    void _enlist(Task& task, int priority, Receiver callback);
    void _askAgain(Task& task, int priority);
    void _vote(Task& task, int change);
    void _withdraw(Task& task);

    void _start(Task& task);
    void _startWaiting();
    void _rewind(Task& task);
    void _requeue(Task& task);
    void _sort();

    void _markUpdated(Task& task);
    std::vector<FObjectWrapper<Task>> _dueIn(int64_t walk, bool hasReceiver) const;
    void _deliver(Task& task, const Receiver& receiver);

    FSync _lock;
    const int _maximumRunning;
    int _running = 0;
    int64_t _created = 0;
    int64_t _deliveryWalks = 0;
    bool _isStartingWaiting = false;

    /// The list, by place.
    std::map<Place, FObjectWrapper<Task>> _tasks;
    std::unordered_map<std::string, Task*> _names;
    /// The tasks that the next sort moves: those made or raised since the last one.
    std::vector<FObjectWrapper<Task>> _unsorted;
    /// The allowed tasks that wait for a slot, by urgency.
    std::map<Place, Task*> _queue;
    /// The tasks with a result to deliver, by place.
    std::map<Place, Task*> _undelivered;
};
