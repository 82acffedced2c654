/*
 * Decides on each update whether the creature sees the player: the camera look point must be in
 * range and a ray must reach it.
 */
#include "CodeBase/Ai/PlayerSensor.h"

#include "CodeBase/Npc/Sight.h"
#include "CodeBase/Player/Components/PlayerCharacter.h"

namespace CodeBase::Ai {

void PlayerSensor::Construct(Player::Components::PlayerCharacter& playerCharacter)
{
    _playerCharacter = playerCharacter;
    // Squared once here so that updates need no square root: a distance of 10 is compared as 100.
    _distance = distance * distance;
    _isConstructed = true;
}

Engine::SceneObject* PlayerSensor::PlayerTransform() const
{
    return _playerCharacter ? &_playerCharacter->Object() : nullptr;
}

void PlayerSensor::Describe(Engine::Fields& fields)
{
    fields.Required("mask", mask).Optional("raycastOrigin", raycastOrigin, Engine::Self).Required("distance", distance);
}

void PlayerSensor::OnUpdate()
{
    // Until Construct has run there is no player to dereference.
    if (!_isConstructed)
        return;
    const Engine::Vec3 eye = raycastOrigin->Position();
    const Engine::Vec3 target = _playerCharacter->CameraLook().Position();
    // The cheap range test goes first, so no ray is cast at a distant player.
    _playerSpotted =
        Engine::LengthSquared(target - eye) <= _distance && Npc::RayReachesPlayer(eye, target, distance, mask);
}

} // namespace CodeBase::Ai
