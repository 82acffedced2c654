/*
 * Runs the end of a coroutine's life: finishing resumes its awaiter, abandoning passes up the
 * chain of awaiters. Either way the frame is destroyed once.
 */
#include "Engine/Core/TaskState.h"

#include "Engine/Core/Log.h"

namespace Engine {

TaskState::~TaskState()
{
    if (_error && !_failureSeen)
        Guarded([this] { std::rethrow_exception(_error); });
}

void TaskState::BelongTo(Lifetime owner)
{
    _owner = std::move(owner);
    _hasOwner = true;
}

void TaskState::Finish()
{
    // Set before the frame goes, because a state with neither counts as abandoned.
    _done = true;
    std::exchange(_frame, nullptr).destroy();
    if (const auto awaiter = std::move(_awaiter))
        awaiter->Resume();
}

void TaskState::Resume()
{
    if (MayResume())
        _frame.resume();
    else
        Abandon();
}

void TaskState::Abandon()
{
    if (!_frame)
        return;
    // Destroying the frame drops the promise's share in this state, so the awaiter is taken out
    // beforehand.
    const auto awaiter = std::move(_awaiter);
    std::exchange(_frame, nullptr).destroy();
    if (awaiter)
        awaiter->Abandon();
}

bool TaskState::MayResume() const
{
    if (!_frame)
        return false;
    return _hasOwner ? _owner.IsAlive() : !_awaiter || _awaiter->MayResume();
}

void TaskState::RethrowFailure()
{
    _failureSeen = true;
    if (_error)
        std::rethrow_exception(_error);
}

} // namespace Engine
