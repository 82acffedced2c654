#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class AudioClip;
class AudioSource;
class CharacterController;
} // namespace Engine

namespace CodeBase::Player::Components {

/// The player's body.
class PlayerCharacter : public Engine::Component {
public:
    /// The body, which turns about the vertical axis only.
    Engine::SceneObject& Character() const { return *character; }
    Engine::CharacterController& Controller() const { return *controller; }
    /// The camera's pivot: the player's eye, with pitch and yaw.
    Engine::SceneObject& CameraLook() const { return *cameraLook; }
    /// Metres a second.
    float Speed() const { return speed; }
    Engine::AudioSource& FootstepSource() const { return *footstepSource; }
    const Engine::AssetPtr<Engine::AudioClip>& FootstepClip() const { return footstepClip; }
    /// The player's voice.
    Engine::AudioSource& MessageSource() const { return *messageSource; }

    bool IsSitting() const { return _isSitting; }
    void Sit();
    void Stand();

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::SceneObject> character;
    Engine::Ref<Engine::CharacterController> controller;
    Engine::Ref<Engine::SceneObject> cameraLook;
    Engine::Ref<Engine::SceneObject> seatedCameraPos;
    Engine::Ref<Engine::SceneObject> standingCameraPos;
    float speed = 100;
    Engine::Ref<Engine::AudioSource> footstepSource;
    Engine::AssetPtr<Engine::AudioClip> footstepClip;
    Engine::Ref<Engine::AudioSource> messageSource;
    bool _isSitting = false;
};

} // namespace CodeBase::Player::Components
