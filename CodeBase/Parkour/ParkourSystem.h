/*
 * Links the vault points of a scene to the player through a single pass in Construct.
 */
#pragma once

#include "CodeBase/Parkour/ParkourComponent.h"
#include "CodeBase/Utility/Interfaces/IConstructed.h"
#include "Engine/Injection/Container.h"

namespace CodeBase::Parkour {

/// Gives every vault point its hold on the player.
class ParkourSystem : public Engine::Owner, public Utility::IConstructed {
public:
    ParkourSystem(const Engine::RefList<ParkourComponent>& components, Player::IPlayerStateHandler& playerStateHandler);

    void Construct() override;

private:
    // Both members are references, so the list and the handler must outlive this service.
    const Engine::RefList<ParkourComponent>& _components;
    Player::IPlayerStateHandler& _playerStateHandler;
};

} // namespace CodeBase::Parkour
