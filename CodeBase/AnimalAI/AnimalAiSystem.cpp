/*
 * Gives each listed sensor the player character; until then a sensor's update returns early and it
 * reports nobody.
 */
#include "CodeBase/AnimalAI/AnimalAiSystem.h"

#include "CodeBase/Player/IPlayerHandler.h"

namespace CodeBase::AnimalAI {

AnimalAiSystem::AnimalAiSystem(Player::IPlayerHandler& playerHandler, const Engine::RefList<PlayerSensor>& sensors)
    : _playerHandler(playerHandler), _sensors(sensors)
{
}

void AnimalAiSystem::Construct()
{
    for (const auto& sensor : _sensors)
        sensor->Construct(_playerHandler.PlayerCharacter());
}

} // namespace CodeBase::AnimalAI
