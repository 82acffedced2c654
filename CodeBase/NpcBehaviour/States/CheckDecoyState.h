#pragma once

#include "CodeBase/NpcBehaviour/Components/NpcDecoy.h"
#include "CodeBase/NpcBehaviour/States/State.h"

namespace CodeBase::NpcBehaviour::States {

/// Walks to where a decoy points, and goes back to work.
class CheckDecoyState : public State {
public:
    CheckDecoyState(PushDownAutomata& pda, const Components::NpcDecoy& decoy) : State(pda), _decoy(decoy) {}

    void Enter() override;
    void Update(float deltaTime) override;

private:
    const Components::NpcDecoy& _decoy;
};

} // namespace CodeBase::NpcBehaviour::States
