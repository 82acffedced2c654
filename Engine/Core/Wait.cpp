/*
 * Builds the waits that tasks await. A delay becomes an absolute frame or clock reading at the
 * moment of the call, so a Wait that is stored before it is awaited is already running down.
 */
#include "Engine/Core/Wait.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Scheduler.h"

namespace Engine {

void Wait::Schedule(std::shared_ptr<TaskState> task) const
{
    Scheduler::Current().Add(*this, std::move(task));
}

Wait NextFrame()
{
    return Frames(1);
}

Wait Frames(int count)
{
    // Called in frame 10, Frames(3) is due in frame 13.
    return {Wait::Measure::Frames, Time::Frame() + count};
}

Wait Seconds(float seconds, CancellationToken token)
{
    return {Wait::Measure::GameTime, Time::Frame() + 1, Time::Now() + seconds, std::move(token)};
}

Wait RealSeconds(float seconds, CancellationToken token)
{
    return {Wait::Measure::RealTime, Time::Frame() + 1, Time::RealNow() + seconds, std::move(token)};
}

Wait EndOfFrame()
{
    return {Wait::Measure::EndOfFrame};
}

} // namespace Engine
