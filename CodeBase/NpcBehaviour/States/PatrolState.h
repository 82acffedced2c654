#pragma once

#include "CodeBase/NpcBehaviour/States/PatrolWalkState.h"

namespace CodeBase::NpcBehaviour::States {

/// Looks for the player alone, and when its time is up gives up or calls the others.
class PatrolState : public PatrolWalkState {
public:
    explicit PatrolState(PushDownAutomata& pda);

    void Enter() override;
    void Update(float deltaTime) override;
};

} // namespace CodeBase::NpcBehaviour::States
