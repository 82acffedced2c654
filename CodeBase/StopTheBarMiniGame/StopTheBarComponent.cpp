/*
 * Checks the level data and announces the end of a won station.
 */
#include "CodeBase/StopTheBarMiniGame/StopTheBarComponent.h"

namespace CodeBase::StopTheBarMiniGame {

void StopTheBarLevel::Describe(Engine::Fields& fields)
{
    // The range lets 0 through, so the extra rule is what rejects it.
    fields.Ranged("speed", speed, BarStation::SlowestSweep, BarStation::FastestSweep)
        .Ranged("size", size, 0, 1)
        .Rule("size", "leaves no zone to hit", [this] { return size > 0; });
}

// Marked as completed first, so listeners already see `IsCompleted` as true.
void StopTheBarComponent::Complete()
{
    MarkCompleted();
    OnSuccess(*this);
    onSuccess();
}

void StopTheBarComponent::Describe(Engine::Fields& fields)
{
    BarStation::Describe(fields);
    fields.Optional("levels", levels).Optional("onSuccess", onSuccess).Optional("onFail", onFail);
}

} // namespace CodeBase::StopTheBarMiniGame
