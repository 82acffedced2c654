/*
 * Groups the references that Brain passes to its actions, using one instance for initializing,
 * scoring, entering, executing and leaving.
 */
#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class Animator;
class NavigationAgent;
} // namespace Engine

namespace CodeBase::Ai {

class Brain;
class PlayerSensor;

/// What a creature's actions work with.
class Context : public Engine::Component {
public:
    Engine::Ref<Brain> brain;
    Engine::Ref<Engine::NavigationAgent> agent;
    Engine::Ref<Engine::SceneObject> agentTransform;
    Engine::Ref<PlayerSensor> playerSensor;
    // Patrol copies this list on Enter, so later changes reach it only when it is entered again.
    std::vector<Engine::Ref<Engine::SceneObject>> waypoints;
    Engine::Ref<Engine::Animator> animator;

private:
    void Describe(Engine::Fields& fields) override;
};

} // namespace CodeBase::Ai
