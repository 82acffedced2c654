/*
 * Answers for the player, the rig, the main camera and the hold point from the two references that
 * Load fills.
 */
#pragma once

#include "CodeBase/Player/IMainCamera.h"
#include "CodeBase/Player/IObjectSocket.h"
#include "CodeBase/Player/IPlayerFactory.h"

namespace CodeBase::Player {

/// Makes the player's body and the camera rig from their templates.
class PlayerFactory : public Engine::Owner, public IPlayerFactory, public IMainCamera, public IObjectSocket {
public:
    Engine::Task<> Load() override;

    // Dereferenced without a check, so callers have to wait until Load has finished; the three
    // accessors below depend on the rig in the same way.
    Components::PlayerCharacter& Player() const override { return *_player; }
    Camera::CameraHandler& CameraHandler() const override { return *_cameraHandler; }
    Engine::Camera& Camera() const override { return _cameraHandler->Camera(); }
    Engine::SceneObject& SocketTransform() const override { return _cameraHandler->Socket().SocketTransform(); }

private:
    Engine::Ref<Components::PlayerCharacter> _player;
    Engine::Ref<Camera::CameraHandler> _cameraHandler;
};

} // namespace CodeBase::Player
