#pragma once

#include "CodeBase/NpcBehaviour/States/State.h"

namespace CodeBase::NpcBehaviour::States {

/// Walks to an anomaly, puts it right, and goes looking for the culprit.
class AnomalyCheckState : public State {
public:
    AnomalyCheckState(PushDownAutomata& pda, Anomaly::AnomalyTrigger& trigger);

    std::string Status() const override;
    void Enter() override;
    void Update(float deltaTime) override;
    void Exit() override { _delay = _progress = 0; }

private:
    Engine::Ref<Anomaly::AnomalyTrigger> _trigger;
    float _delay = 0;
    float _progress = 0;
};

} // namespace CodeBase::NpcBehaviour::States
