#pragma once

#include "CodeBase/NpcBehaviour/States/State.h"

namespace CodeBase::NpcBehaviour::States {

/// What both patrols do: walk the NPC's patrol points in order, round and round.
class PatrolWalkState : public State {
public:
    std::string Status() const override;
    void Enter() override { StopClip(); }
    void Update(float deltaTime) override;
    void Exit() override { _patrolTime = 0; }

protected:
    /// The first point is the one after `patrolPointIndex`.
    PatrolWalkState(PushDownAutomata& pda, int patrolPointIndex, float duration);

    /// False once the patrol's time is up.
    bool SpendTime(float deltaTime);
    void Walk(float deltaTime);

private:
    const std::vector<Engine::Ref<Engine::SceneObject>>& _patrolPoints = _context.NpcProxy.PatrolPoints();
    int _patrolPointIndex;
    float _duration;
    float _patrolTime = 0;
    bool _needNewPatrolPoint = false;
    Engine::Ref<Engine::SceneObject> _point;
    float _progress = 0;
};

} // namespace CodeBase::NpcBehaviour::States
