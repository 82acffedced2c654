/*
 * Declares a system with a single job at construction time, fed by the container with the player
 * handler and the sensor list.
 */
#pragma once

#include "CodeBase/AnimalAI/PlayerSensor.h"
#include "CodeBase/Utility/Interfaces/IConstructed.h"
#include "Engine/Injection/Container.h"

namespace CodeBase::Player {
class IPlayerHandler;
}

namespace CodeBase::AnimalAI {

/// Shows the player to the animals' sensors.
class AnimalAiSystem : public Engine::Owner, public Utility::IConstructed {
public:
    AnimalAiSystem(Player::IPlayerHandler& playerHandler, const Engine::RefList<PlayerSensor>& sensors);

    void Construct() override;

private:
    // Used in Construct, so the handler must still be alive by then.
    Player::IPlayerHandler& _playerHandler;
    Engine::RefList<PlayerSensor> _sensors;
};

} // namespace CodeBase::AnimalAI
