#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"

namespace Engine {
class SceneObject;
}

namespace CodeBase::Player {

namespace Components {
class PlayerCharacter;
}

/// The player as other features see it. Nothing here may be called before the scope's load step has ended.
class IPlayerHandler {
public:
    virtual ~IPlayerHandler() = default;

    /// Every open activity ends on this, so the start of an ending raises it too.
    Engine::Event<> OnPlayerCaught;

    virtual Components::PlayerCharacter& PlayerCharacter() const = 0;
    /// The object of the real camera.
    virtual Engine::SceneObject& CameraTransform() const = 0;

    virtual void PlayerCaught() = 0;
    /// Back to the spawn point.
    virtual void ResetPlayer() = 0;
    /// Turns the look without moving the player.
    virtual void SetRotation(Engine::Quat rotation) = 0;
    virtual void SetPlayerPositionAndRotation(const Engine::SceneObject& target) = 0;
};

} // namespace CodeBase::Player
