#pragma once

#include "Engine/Core/Cancellation.h"
#include "Engine/Core/TaskState.h"

#include <cstdint>

namespace Engine {

/// A point in time that a task can await. A task whose wait is cancelled ends there, silently.
struct [[nodiscard]] Wait {
    enum class Measure { Frames, GameTime, RealTime, EndOfFrame };

    Measure measure = Measure::Frames;
    /// The earliest frame, and the clock reading from which on the wait is over.
    std::int64_t frame = 0;
    double time = 0;
    CancellationToken token;

    bool await_ready() const { return false; }
    void await_resume() const {}

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) const
    {
        Schedule(coroutine.promise().state);
    }

    void Schedule(std::shared_ptr<TaskState> task) const;
};

Wait NextFrame();
Wait Frames(int count);
/// Game time, which stands still at a time scale of 0. Waits for at least one frame.
Wait Seconds(float seconds, CancellationToken token = {});
/// Ignores the time scale. Waits for at least one frame.
Wait RealSeconds(float seconds, CancellationToken token = {});
/// Until the frame has been drawn.
Wait EndOfFrame();

} // namespace Engine
