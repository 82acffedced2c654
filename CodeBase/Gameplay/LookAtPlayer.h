#pragma once

#include "Engine/Animation/Gaze.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class Animator;
}

namespace CodeBase::Gameplay {

/// Turns a character's head and eyes to a player who stands in front of it.
class LookAtPlayer : public Engine::Component, public Engine::ILookAtListener {
private:
    void Describe(Engine::Fields& fields) override;
    void OnLookAt() override;
    bool SeesPlayer() const;

    float lookWeight = 1;
    float bodyWeight = 0.2f;
    float headWeight = 0.9f;
    float eyesWeight = 1;
    float clampWeight = 0.5f;
    float maxDistance = 10;
    float viewAngle = 120;
    float blendSpeed = 3;
    Engine::Ref<Engine::Animator> animator;
    /// Left empty, it becomes the main camera.
    Engine::Ref<Engine::SceneObject> player;
    float _currentWeight = 0;
};

} // namespace CodeBase::Gameplay
