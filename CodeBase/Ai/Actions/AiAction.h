#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class Animator;
class NavigationAgent;
class SceneObject;
} // namespace Engine

namespace CodeBase::Ai {
class Context;
class PlayerSensor;
} // namespace CodeBase::Ai

namespace CodeBase::Ai::Actions {

/// Something that a creature may choose to do.
class AiAction : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override { fields.Optional("unique", unique); }

    /// Each creature gets a copy. Otherwise all that list the action share it, and it steers whichever entered it last.
    bool Unique() const { return unique; }
    virtual Engine::AssetPtr<AiAction> Copy() const = 0;

    virtual void Initialize(const Context&) {}
    virtual float CalculateUtility(const Context& context) const = 0;
    /// Takes over the creature's agent and animator.
    virtual void Enter(const Context& context);
    virtual void Execute(const Context& context, float deltaTime) = 0;
    virtual void Exit(const Context&) {}

protected:
    /// Makes the animator's "Speed" that of the agent.
    void ShowSpeed() const;

    Engine::Ref<Engine::NavigationAgent> _agent;
    Engine::Ref<Engine::Animator> _animator;

private:
    bool unique = false;
};

} // namespace CodeBase::Ai::Actions
