/*
 * Passes an interaction on as a request to start, unless the station is already active or won.
 */
#include "CodeBase/StopTheBarMiniGame/BarStation.h"

#include "CodeBase/Interactive/InteractiveObject.h"

namespace CodeBase::StopTheBarMiniGame {

void BarStation::Describe(Engine::Fields& fields)
{
    fields.Required("interactiveObject", interactiveObject, Engine::Sibling);
}

void BarStation::OnCreate()
{
    interactiveObject->OnInteracted.Subscribe(this, &BarStation::Interacted);
}

void BarStation::Interacted()
{
    if (_isCompleted || _isActive)
        return;
    // Set before the request, because a refusal calls `Release` within it; setting it afterwards
    // would lock the station.
    _isActive = true;
    RequestStart();
}

} // namespace CodeBase::StopTheBarMiniGame
