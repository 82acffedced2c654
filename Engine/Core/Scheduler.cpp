/*
 * Keeps suspended tasks in two lists, one for the end of the frame and one for other waits. A pass
 * resumes what is due, abandons what was cancelled or may not go on, and then removes both.
 */
#include "Engine/Core/Scheduler.h"

#include "Engine/Core/Clock.h"

namespace Engine {
namespace {

bool IsOver(const Wait& wait)
{
    // The frame must be reached first, whatever the clock says; for other measures it is the only
    // condition.
    if (Time::Frame() < wait.frame)
        return false;
    switch (wait.measure) {
    case Wait::Measure::GameTime:
        return Time::Now() >= wait.time;
    case Wait::Measure::RealTime:
        return Time::RealNow() >= wait.time;
    default:
        return true;
    }
}

} // namespace

void Scheduler::Add(Wait wait, std::shared_ptr<TaskState> task)
{
    auto& entries = wait.measure == Wait::Measure::EndOfFrame ? _atEndOfFrame : _waiting;
    entries.push_back({std::move(wait), std::move(task)});
}

void Scheduler::Resume(std::vector<Entry>& entries)
{
    // A resumed task appends its next wait, which is not due before the next pass.
    for (std::size_t index = 0, count = entries.size(); index < count; ++index) {
        // Resuming may append to this list and move its elements, so the task is taken out first
        // and `entry` is not touched afterwards.
        Entry& entry = entries[index];
        if (entry.wait.token.IsCancelled() || !entry.task->MayResume())
            std::exchange(entry.task, nullptr)->Abandon();
        else if (IsOver(entry.wait))
            std::exchange(entry.task, nullptr)->Resume();
    }
    std::erase_if(entries, [](const Entry& entry) { return !entry.task; });
}

void Scheduler::AbandonAll()
{
    // Each list is emptied before its tasks are abandoned, so the loop walks a list that nothing
    // else can change.
    for (auto* entries : {&_waiting, &_atEndOfFrame}) {
        for (const Entry& entry : std::exchange(*entries, {}))
            entry.task->Abandon();
    }
}

} // namespace Engine
