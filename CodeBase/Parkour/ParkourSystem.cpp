/*
 * Passes the player state handler on to each vault point. Until Construct has run, the points have
 * no handler to use when the player interacts with them.
 */
#include "CodeBase/Parkour/ParkourSystem.h"

namespace CodeBase::Parkour {

ParkourSystem::ParkourSystem(const Engine::RefList<ParkourComponent>& components,
                             Player::IPlayerStateHandler& playerStateHandler)
    : _components(components), _playerStateHandler(playerStateHandler)
{
}

void ParkourSystem::Construct()
{
    for (const auto& component : _components)
        component->Construct(_playerStateHandler);
}

} // namespace CodeBase::Parkour
