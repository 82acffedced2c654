/*
 * Passes the player handler to each brain, then forwards ticks in list order; Construct must come
 * first, because it initializes the actions that Tick scores.
 */
#include "CodeBase/Ai/AiSystem.h"

namespace CodeBase::Ai {

AiSystem::AiSystem(Player::IPlayerHandler& playerHandler, const Engine::RefList<Brain>& brains)
    : _playerHandler(playerHandler), _brains(brains)
{
}

void AiSystem::Construct()
{
    for (const auto& brain : _brains)
        brain->Construct(_playerHandler);
}

void AiSystem::Tick(float deltaTime)
{
    for (const auto& brain : _brains)
        brain->Tick(deltaTime);
}

} // namespace CodeBase::Ai
