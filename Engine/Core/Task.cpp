/*
 * Waits for a group of tasks by suspending until one of them ends, then looking through them all
 * again. With three tasks of which the second ends first, the next round waits for the other two.
 */
#include "Engine/Core/Task.h"

#include <algorithm>

namespace Engine {
namespace {

/// Waits for the first of several running tasks to end.
struct FirstToEnd {
    const std::vector<Task<>>& running;

    bool await_ready() const { return false; }

    void await_suspend(std::coroutine_handle<Task<>::promise_type> frame) const
    {
        // Abandoning destroys the frame that holds both the promise and this object, so the state
        // is kept in a local and nothing may follow but the return.
        const std::shared_ptr<TaskState> awaiter = frame.promise().state;
        if (std::ranges::any_of(running, [](const Task<>& task) { return task.State().IsAbandoned(); })) {
            awaiter->Abandon();
            return;
        }
        for (const Task<>& task : running)
            task.State().SetAwaiter(awaiter);
    }

    void await_resume() const
    {
        // The tasks still running must let go of the awaiter, or they would resume it while it
        // waits for something else.
        for (const Task<>& task : running)
            task.State().SetAwaiter(nullptr);
    }
};

} // namespace

Task<> WhenAll(std::vector<Task<>> tasks)
{
    while (true) {
        // Failures are looked for before finished tasks are erased, since a failed task also
        // counts as done.
        for (const Task<>& task : tasks) {
            if (task.State().HasFailed())
                task.State().RethrowFailure();
        }
        std::erase_if(tasks, [](const Task<>& task) { return task.IsDone(); });
        if (tasks.empty())
            co_return;
        co_await FirstToEnd{tasks};
    }
}

} // namespace Engine
