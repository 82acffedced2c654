#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class Animator;
class NavigationAgent;
} // namespace Engine

namespace CodeBase::AnimalAI {

/// Wanders between random waypoints by itself, and takes no notice of anybody.
class Chicken : public Engine::Component {
private:
    void Describe(Engine::Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;
    void SetOff();

    float speed = 1;
    float waitTime = 2;
    Engine::Ref<Engine::NavigationAgent> agent;
    Engine::Ref<Engine::Animator> animator;
    std::vector<Engine::Ref<Engine::SceneObject>> waypoints;
    std::string animatorSpeedParam = "Speed";
    Engine::Ref<Engine::SceneObject> currentTarget;
    bool isWaiting = false;
    float waitTimer = 0;
};

} // namespace CodeBase::AnimalAI
