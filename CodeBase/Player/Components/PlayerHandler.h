/*
 * Fronts the factory, the look and the spawn point for features that know only IPlayerHandler. It
 * keeps no copy of the player or the camera, so it can be built before they are loaded.
 */
#pragma once

#include "CodeBase/Player/IPlayerHandler.h"

namespace CodeBase::Player {
class IPlayerFactory;

namespace Camera {
class CameraLook;
}
} // namespace CodeBase::Player

namespace CodeBase::Player::Components {

class PlayerSpawnPoint;

/// Gives out the player's body and camera, and moves both at once.
class PlayerHandler : public Engine::Owner, public IPlayerHandler {
public:
    PlayerHandler(IPlayerFactory& playerFactory, Camera::CameraLook& cameraLook, PlayerSpawnPoint& spawnPoint);

    Components::PlayerCharacter& PlayerCharacter() const override;
    Engine::SceneObject& CameraTransform() const override;

    // Raises the event and nothing more; moving the player back is a separate call to ResetPlayer.
    void PlayerCaught() override { OnPlayerCaught(); }
    void ResetPlayer() override;
    void SetRotation(Engine::Quat rotation) override;
    void SetPlayerPositionAndRotation(const Engine::SceneObject& target) override;

private:
    // The three references are borrowed, so their objects must outlive this one.
    IPlayerFactory& _playerFactory;
    Camera::CameraLook& _cameraLook;
    PlayerSpawnPoint& _spawnPoint;
};

} // namespace CodeBase::Player::Components
