/*
 * Completes a station on a win and describes its speed to data.
 */
#include "CodeBase/StopTheBarMiniGame2/StopTheBarComponent2.h"

namespace CodeBase::StopTheBarMiniGame2 {

void StopTheBarComponent2::Complete()
{
    // Marked first, so that handlers of `OnSuccess` run after the completion is recorded.
    MarkCompleted();
    OnSuccess(*this);
}

void StopTheBarComponent2::Describe(Engine::Fields& fields)
{
    BarStation::Describe(fields);
    fields.Ranged("speed", speed, SlowestSweep, FastestSweep);
}

} // namespace CodeBase::StopTheBarMiniGame2
