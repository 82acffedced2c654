/*
 * Picks a point on the first update, walks there and pushes the work on top. When the work is
 * popped, this state runs again and picks the next point.
 */
#include "CodeBase/NpcBehaviour/States/MainState.h"

#include "CodeBase/Npc/NpcPointOfInterest.h"
#include "CodeBase/NpcBehaviour/States/WorkState.h"
#include "CodeBase/Utility/Extensions/ListExtension.h"

namespace CodeBase::NpcBehaviour::States {

MainState::MainState(PushDownAutomata& pda, bool needAdditionalAction)
    : State(pda), _needAdditionalAction(needAdditionalAction)
{
    pda.ResetAnimation();
}

void MainState::Update(float deltaTime)
{
    // The exchange returns the old flag, so SetOff runs once per trip, even when it finds no
    // point.
    if (!std::exchange(_hasPoint, true))
        SetOff();
    if (_point && HasArrived(deltaTime)) {
        // A push does not call Exit, so it is called by hand: with both flags cleared, the update
        // after the work sets off again, now for the main point. _point is kept, as the next line
        // needs it.
        Exit();
        Pda.Push<WorkState>(*_point);
    }
}

void MainState::Exit()
{
    _hasPoint = false;
    _needAdditionalAction = false;
}

void MainState::SetOff()
{
    if (_needAdditionalAction && !_context.PointsOfInterest.empty())
        _point = Utility::ListExtension::RandomItem(_context.PointsOfInterest);
    else
        _point = _context.NpcProxy.MainPoint();

    if (_point) {
        WalkTo(_point->InteractionPoint().Position());
        Say(_point->StartWorkPhrase());
    }
}

} // namespace CodeBase::NpcBehaviour::States
