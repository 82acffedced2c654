/*
 * Declares an action with a constant score, which makes it the fallback for times when nothing
 * else scores higher.
 */
#pragma once

#include "CodeBase/Ai/Actions/AiAction.h"

namespace CodeBase::Ai::Actions {

/// Wanders between random waypoints, with a rest at each.
class Patrol : public AiAction {
public:
    void Describe(Engine::Fields& fields) override;
    Engine::AssetPtr<AiAction> Copy() const override { return std::make_shared<Patrol>(*this); }

    // With a weight of 0.5, Escape's 1 takes over during a flight and its 0 gives way afterwards.
    float CalculateUtility(const Context&) const override { return weight; }
    void Enter(const Context& context) override;
    void Execute(const Context& context, float deltaTime) override;

private:
    void SetOff();

    float weight = 0;
    float speed = 1;
    float waitTime = 2;
    float _waitTimer = 0;
    std::vector<Engine::Ref<Engine::SceneObject>> _waypoints;
    Engine::Ref<Engine::SceneObject> _waypoint;
    // Kept in the action itself, so creatures sharing one instance would share their rests.
    bool _isWaiting = false;
};

} // namespace CodeBase::Ai::Actions
