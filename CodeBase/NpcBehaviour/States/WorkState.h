#pragma once

#include "CodeBase/NpcBehaviour/States/State.h"

namespace CodeBase::NpcBehaviour::States {

/// Works at a point for a while, with a remark now and then.
class WorkState : public State {
public:
    WorkState(PushDownAutomata& pda, const Npc::NpcPointOfInterest& pointOfInterest);

    const Npc::NpcPointOfInterest& PointOfInterest() const { return _pointOfInterest; }

    std::string Status() const override;
    void Enter() override;
    void Update(float deltaTime) override;
    void Exit() override;

private:
    void Remark(float deltaTime);

    const Npc::NpcPointOfInterest& _pointOfInterest;
    float _duration;
    float _delayToPhrase;
    float _workTime = 0;
    float _speechlessTime = 0;
};

} // namespace CodeBase::NpcBehaviour::States
