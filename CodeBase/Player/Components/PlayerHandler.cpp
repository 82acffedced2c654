/*
 * Gives access to the loaded player and teleports body, camera rig and look together. ResetPlayer
 * is such a teleport with the spawn point as its target, and both end in SetRotation, which alone
 * turns the look.
 */
#include "CodeBase/Player/Components/PlayerHandler.h"

#include "CodeBase/Player/Camera/CameraLook.h"
#include "CodeBase/Player/Components/PlayerSpawnPoint.h"
#include "CodeBase/Player/IPlayerFactory.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Rendering/Camera.h"

namespace CodeBase::Player::Components {

PlayerHandler::PlayerHandler(IPlayerFactory& playerFactory, Camera::CameraLook& cameraLook,
                             PlayerSpawnPoint& spawnPoint)
    : _playerFactory(playerFactory), _cameraLook(cameraLook), _spawnPoint(spawnPoint)
{
}

PlayerCharacter& PlayerHandler::PlayerCharacter() const
{
    // Asked of the factory at each call, because the player does not exist until its Load has run.
    return _playerFactory.Player();
}

Engine::SceneObject& PlayerHandler::CameraTransform() const
{
    return _playerFactory.CameraHandler().Camera().Object();
}

void PlayerHandler::ResetPlayer()
{
    SetPlayerPositionAndRotation(_spawnPoint.Object());
}

void PlayerHandler::SetRotation(Engine::Quat rotation)
{
    _cameraLook.SetRotation(rotation);
}

void PlayerHandler::SetPlayerPositionAndRotation(const Engine::SceneObject& target)
{
    Engine::CharacterController& controller = PlayerCharacter().Controller();
    // The controller stays off while the pose is written, so that it takes no part in the jump,
    // and comes back on last.
    controller.SetEnabled(false);
    PlayerCharacter().Object().SetPose(target);
    _playerFactory.CameraHandler().Object().SetPose(target);
    SetRotation(target.Rotation());
    controller.SetEnabled(true);
}

} // namespace CodeBase::Player::Components
