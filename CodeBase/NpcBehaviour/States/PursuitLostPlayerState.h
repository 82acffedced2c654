#pragma once

#include "CodeBase/NpcBehaviour/States/State.h"

namespace CodeBase::NpcBehaviour::States {

/// Goes to where the player was lost, and casts about there before patrolling.
class PursuitLostPlayerState : public State {
public:
    PursuitLostPlayerState(PushDownAutomata& pda, Engine::Vec3 lastPlayerPosition);

    void Enter() override;
    void Update(float deltaTime) override;
    void Exit() override { _rotationCount = 0; }

private:
    Engine::Vec3 SearchStep() const;

    Engine::Vec3 _lastPlayerPosition;
    int _rotationCount = 0;
};

} // namespace CodeBase::NpcBehaviour::States
