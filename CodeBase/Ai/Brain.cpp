/*
 * Prepares a creature's actions, then each tick scores them all and runs the winner. Construct
 * gives the sensor its player before any action is initialized.
 */
#include "CodeBase/Ai/Brain.h"

#include "CodeBase/Ai/Context.h"
#include "CodeBase/Ai/PlayerSensor.h"
#include "CodeBase/Player/IPlayerHandler.h"

namespace CodeBase::Ai {

void Brain::Construct(const Player::IPlayerHandler& playerHandler)
{
    context->playerSensor->Construct(playerHandler.PlayerCharacter());
    for (auto& action : actions) {
        // The copy must precede Initialize, so that what the action stores there lands in this
        // brain's own instance.
        if (action->Unique())
            action = action->Copy();
        action->Initialize(*context);
    }
}

void Brain::Tick(float deltaTime)
{
    Actions::AiAction* best = BestAction();
    if (!best)
        return;
    if (best == _currentAction) {
        best->Execute(*context, deltaTime);
        return;
    }
    if (_currentAction)
        _currentAction->Exit(*context);
    _currentAction = best;
    // A switch takes the whole tick: Execute first runs on the next one, if the action still wins.
    best->Enter(*context);
}

void Brain::Describe(Engine::Fields& fields)
{
    fields.Optional("actions", actions).Required("context", context, Engine::Sibling);
}

Actions::AiAction* Brain::BestAction() const
{
    Actions::AiAction* best = nullptr;
    // Starting this low lets negative scores win: of -2 and -1, the second is picked.
    float highest = -Engine::Infinity;
    for (const auto& action : actions) {
        if (const float utility = action->CalculateUtility(*context); utility > highest) {
            highest = utility;
            best = action.get();
        }
    }
    return best;
}

} // namespace CodeBase::Ai
