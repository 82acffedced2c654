#pragma once

#include "Engine/Core/Counted.h"
#include "Engine/Core/Lifetime.h"

#include <coroutine>
#include <exception>
#include <memory>

namespace Engine {

/// What a coroutine shares with its `Task`, with whoever awaits it and with the scheduler.
class TaskState : public Counted<TaskState> {
public:
    TaskState() = default;
    TaskState(const TaskState&) = delete;
    /// Logs a failure that nobody looked at.
    ~TaskState();

    void Begin(std::coroutine_handle<> frame) { _frame = frame; }
    void BelongTo(Lifetime owner);
    void SetAwaiter(std::shared_ptr<TaskState> awaiter) { _awaiter = std::move(awaiter); }
    void Fail(std::exception_ptr error) { _error = std::move(error); }

    /// Frees the coroutine that has run to its end and continues the one that awaits it.
    void Finish();
    /// Continues the coroutine, or abandons it if its owner has ended.
    void Resume();
    /// Frees the coroutine without continuing it. Whoever awaits it can never go on, and is abandoned too.
    void Abandon();

    /// A coroutine without an owner of its own lives as long as the one that awaits it.
    bool MayResume() const;
    bool IsDone() const { return _done; }
    bool IsAbandoned() const { return !_done && !_frame; }
    bool HasFailed() const { return _done && _error; }
    void RethrowFailure();

private:
    std::coroutine_handle<> _frame;
    std::shared_ptr<TaskState> _awaiter;
    Lifetime _owner;
    std::exception_ptr _error;
    bool _hasOwner = false;
    bool _done = false;
    bool _failureSeen = false;
};

} // namespace Engine
