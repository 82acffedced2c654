#pragma once

#include "CodeBase/NpcBehaviour/States/State.h"

namespace CodeBase::NpcBehaviour::States {

/// Gives a warning, walks to the assigned chore, and judges on arrival whether the player is at it.
class CheckPlayerState : public State {
public:
    using State::State;

    std::string Status() const override;
    void Enter() override;
    void Update(float deltaTime) override;
    void Exit() override { _delay = 0; }

private:
    void SetOff();
    void Judge();

    float _delay = 0;
    bool _hasMovePoint = false;
    float _progress = 0;
};

} // namespace CodeBase::NpcBehaviour::States
