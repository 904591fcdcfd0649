/*
 * Drives the task manager by hand and checks which task starts, which result is delivered and
 * when. A task starts once it is allowed and a slot is free; taskCompleted() ends it and passes
 * the slot on, while the result waits until updated() is called with a receiver. ManualManager
 * stands in for the work: process() notes the name and leaves the completion to finish(), or
 * completes an instant task on the spot.
 */
#include "App/services/TaskManager.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using Task = TaskManager::Task;
using State = Task::State;
using Names = std::vector<std::string>;
using testing::ElementsAre;
using testing::IsEmpty;

class CountingTask : public Task {
public:
    using Task::Task;
    int clears = 0;

protected:
    void onClear() override { ++clears; }
};

using Held = TaskManager::Handle<CountingTask>;

/// Runs nothing by itself: the test completes the tasks, except for those whose name begins with "instant".
class ManualManager : public TaskManager {
public:
    explicit ManualManager(int slots = 1) : TaskManager(slots) {}

    // The permission belongs to the returned handle, so a caller that drops the handle withdraws
    // it.
    Held allowed(const std::string& name, int priority = 0) {
        Held handle = get<CountingTask>(name, priority);
        handle->allow(true);
        return handle;
    }

    void finish(const Held& handle, State state = State::Done) { taskCompleted(handle->task(), state, "said"); }

    /// One frame's deliveries, as "name:state".
    Names frame() {
        Names delivered;
        updated([&](Task& task, State state) { delivered.push_back(task.name() + ':' + std::to_string(int(state))); });
        return delivered;
    }

    Names list() {
        Names names;
        enumerate([&](Task& task) { names.push_back(task.name()); });
        return names;
    }

    Names started;
    int deepestNesting = 0;

protected:
    void process(Task& task) override {
        started.push_back(task.name());
        // The depth exceeds 1 if completing a task starts the next one from inside this call, as
        // the instant tasks below would provoke.
        deepestNesting = std::max(deepestNesting, ++_nesting);
        if (task.name().starts_with("instant")) taskCompleted(task, State::Done, "");
        --_nesting;
    }

private:
    int _nesting = 0;
};

TEST(TaskManager, AFreedSlotGoesToTheMostUrgentThenTheOldestAllowedTask) {
    ManualManager manager(2);
    const Held a = manager.allowed("a"), b = manager.allowed("b"), old = manager.allowed("old");
    const Held raised = manager.allowed("raised"), urgent = manager.allowed("urgent", 5);
    const Held withdrawn = manager.allowed("withdrawn", 9), young = manager.allowed("young");
    withdrawn->allow(false);
    // Asking again for a known name can raise its priority, here from 0 to 5, but the request with
    // 1 does not lower urgent from 5.
    manager.get<CountingTask>("raised", 5);
    manager.get<CountingTask>("urgent", 1);
    EXPECT_THAT(manager.started, ElementsAre("a", "b"));
    EXPECT_THAT(manager.list(), ElementsAre("a", "b", "old", "raised", "urgent", "withdrawn", "young"));

    // Each completion frees one slot: b's goes to raised, which is older than urgent at the same
    // priority, raised's to urgent, urgent's to old and a's to young.
    for (const Held& handle : {b, raised, urgent, a}) manager.finish(handle);
    manager.get<CountingTask>("late", 99);

    EXPECT_THAT(manager.started, ElementsAre("a", "b", "raised", "urgent", "old", "young"));
    // Choosing the next task sorts the list by priority, whereas a new task is appended. That
    // leaves late at the end in spite of its 99.
    EXPECT_THAT(manager.list(), ElementsAre("withdrawn", "raised", "urgent", "a", "b", "old", "young", "late"));
    // Results come in the order of the list, not of completion: b was finished first and is
    // delivered last.
    EXPECT_THAT(manager.frame(), ElementsAre("raised:3", "urgent:3", "a:3", "b:3"));
    EXPECT_THAT(manager.frame(), IsEmpty());
}

TEST(TaskManager, AResultWaitsForAReceiverAndIsDeliveredAgainWithoutNewWork) {
    ManualManager manager;
    const Held handle = manager.allowed("a");
    EXPECT_TRUE(handle->timestampCompleted().isNever());
    manager.finish(handle);
    // With no receiver given, the result must not be used up.
    manager.updated();
    EXPECT_THAT(manager.frame(), ElementsAre("a:3"));
    EXPECT_FALSE(handle->timestampCompleted().isNever());

    // Asking for a finished task, or allowing it again, repeats the stored result in the next
    // frame. The list of started tasks shows that no work was repeated.
    EXPECT_EQ(manager.get<CountingTask>("a", 0)->task().message(), "said");
    EXPECT_THAT(manager.frame(), ElementsAre("a:3"));
    handle->allow(true);
    EXPECT_THAT(manager.frame(), ElementsAre("a:3"));
    EXPECT_THAT(manager.started, ElementsAre("a"));
}

TEST(TaskManager, ATaskIsAllowedWhileAnyHandleAllowsIt) {
    ManualManager manager;
    const Held running = manager.allowed("running");
    Held first = manager.allowed("a"), second = manager.allowed("a");
    // Allowing twice through one handle counts once. Otherwise clearing that handle would leave a
    // permission which nobody can withdraw.
    first->allow(true);
    first.clear();
    EXPECT_TRUE(manager.gettask<CountingTask>("a")->isAllowed());
    second.clear();
    manager.finish(running);
    EXPECT_THAT(manager.started, ElementsAre("running"));
}

TEST(TaskManager, AFailedTaskIsRetriedOnlyWhenAllowedAgain) {
    ManualManager manager;
    const Held failing = manager.allowed("failing"), other = manager.allowed("other");
    manager.finish(failing, State::Failed);
    EXPECT_THAT(manager.frame(), ElementsAre("failing:4"));

    failing->allow(true);
    // The only slot is taken by the other task, so the retry has to queue.
    EXPECT_EQ(failing->task().state(), State::Waiting);
    manager.finish(other);
    manager.finish(failing, State::Failed);
    EXPECT_THAT(manager.started, ElementsAre("failing", "other", "failing"));

    failing->allow(true);
    EXPECT_EQ(failing->task().state(), State::Processing);
    // The second failure was not delivered before the retry began, and the retry discards it.
    EXPECT_THAT(manager.frame(), ElementsAre("other:3"));
}

TEST(TaskManager, ResetAndClearDropResults) {
    ManualManager manager;
    const Held held = manager.allowed("instant held");
    manager.allowed("instant dropped");
    const Held running = manager.allowed("running");
    // Takes the results of the two instant tasks, so that the next frame shows just what clear()
    // causes.
    manager.frame();

    manager.clear(true, true);
    // This completion belongs to work begun before the clear, so its result is dropped and the
    // task still counts as processing.
    manager.finish(running);
    EXPECT_THAT(manager.frame(), ElementsAre("instant dropped:1"));
    EXPECT_EQ(held->task().clears, 0);
    EXPECT_EQ(running->task().clears, 1);
    EXPECT_EQ(running->task().state(), State::Processing);

    int calls = 0;
    // Three resets, one of them a repetition, lead to a single call. The reset task is still
    // allowed, so it runs anew as soon as the slot is free.
    for (const Held& handle : {held, held, running}) manager.reset(handle->task(), [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    manager.finish(running);
    EXPECT_THAT(manager.frame(), ElementsAre("instant held:3"));
}

TEST(TaskManager, AnUnnamedTaskRunsWithoutAHandleAndLeavesAfterItsCallback) {
    ManualManager manager;
    const Held running = manager.allowed("running");
    int calls = 0;
    Held handle = manager.add<CountingTask>([&](Task&, State) { ++calls; });
    // This reference keeps the task alive for the checks. A count of 1 at the end shows that the
    // manager has let go of it.
    const FObjectWrapper<Task> task = &handle->task();
    // Allowed through the manager instead of the handle, so the permission outlasts the handle.
    manager.allow(*task, true);
    handle.clear();

    manager.finish(running);
    ASSERT_EQ(task->state(), State::Processing);
    manager.taskCompleted(*task, State::Done, "");
    EXPECT_THAT(manager.frame(), ElementsAre("running:3"));
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(manager.list(), ElementsAre("running"));
    EXPECT_EQ(task->referenceCount(), 1);
}

TEST(TaskManager, CompletionsInsideACallbackDisturbNoDelivery) {
    ManualManager manager(3);
    Held urgent;
    int calls = 0;
    const Held before = manager.allowed("instant before");
    const Held unnamed = manager.add<CountingTask>([&](Task&, State) {
        ++calls;
        // The new task completes within this callback and moves to the front of the list while the
        // delivery is still walking through it. No result may be skipped or repeated because of
        // that.
        urgent = manager.allowed("instant urgent", 9);
    });
    unnamed->allow(true);
    manager.finish(unnamed);
    const Held after = manager.allowed("instant after");

    EXPECT_THAT(manager.frame(), ElementsAre("instant before:3", "instant after:3", "instant urgent:3"));
    EXPECT_THAT(manager.frame(), IsEmpty());
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(manager.list(), ElementsAre("instant urgent", "instant before", "instant after"));

    // A receiver that runs its task again gets the new result, in the next frame.
    before->allow(true);
    manager.updated([&](Task&, State) {
        // Without the reset, allowing the task would merely repeat the old result.
        before->reset();
        before->allow(true);
    });
    EXPECT_THAT(manager.frame(), ElementsAre("instant before:3"));
}

TEST(TaskManager, ThousandsOfInstantCompletionsNeitherRecurseNorRepeat) {
    ManualManager manager;
    // Holds the only slot, so that the instant tasks pile up and one completion sets off all
    // 20,000.
    const Held running = manager.allowed("running");
    std::vector<Held> handles;
    Names expected = {"running"};
    for (int i = 0; i < 20'000; ++i) {
        expected.push_back("instant " + std::to_string(i));
        handles.push_back(manager.allowed(expected.back()));
    }
    manager.finish(running);
    // Compared as a plain truth value, because a matcher would print thousands of names on
    // failure.
    EXPECT_TRUE(manager.started == expected);
    EXPECT_EQ(manager.deepestNesting, 1);
    EXPECT_EQ(manager.frame().size(), expected.size());
}

}  // namespace
