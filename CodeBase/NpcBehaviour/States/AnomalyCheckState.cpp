/*
 * Drives a walk to the anomaly, a wait beside it for the trigger's own delay, and then the removal
 * of its object. The patrol is pushed on top, so this state stays on the stack below it.
 */
#include "CodeBase/NpcBehaviour/States/AnomalyCheckState.h"

#include "CodeBase/Anomaly/AnomalyTrigger.h"
#include "CodeBase/NpcBehaviour/States/PatrolState.h"

#include <fmt/core.h>

namespace CodeBase::NpcBehaviour::States {

AnomalyCheckState::AnomalyCheckState(PushDownAutomata& pda, Anomaly::AnomalyTrigger& trigger)
    : State(pda), _trigger(trigger)
{
    // Set while the state is being built, so the mark is there before Enter has run.
    trigger.SetIsInspected(true);
}

std::string AnomalyCheckState::Status() const
{
    return fmt::format("{:.1f}", _progress);
}

void AnomalyCheckState::Enter()
{
    StopClip();
    Say(_trigger->TriggerPhrase());
    WalkTo(_trigger->Object().Position());
}

void AnomalyCheckState::Update(float deltaTime)
{
    // The wait counts only the updates in which the walk is over.
    if (!HasArrived(deltaTime))
        return;
    _delay += deltaTime;
    _progress = _delay > 0 ? _trigger->Delay() / _delay : 0;
    if (_delay >= _trigger->Delay()) {
        _trigger->Object().SetActive(false);
        Pda.Push<PatrolState>();
    }
}

} // namespace CodeBase::NpcBehaviour::States
