#pragma once

#include "CodeBase/NpcBehaviour/States/State.h"

namespace CodeBase::NpcBehaviour::States {

/// Walks to the main point to work there; for an additional action, first to a random one.
class MainState : public State {
public:
    MainState(PushDownAutomata& pda, bool needAdditionalAction);

    void Update(float deltaTime) override;
    void Exit() override;

private:
    void SetOff();

    bool _needAdditionalAction;
    Engine::Ref<Npc::NpcPointOfInterest> _point;
    bool _hasPoint = false;
};

} // namespace CodeBase::NpcBehaviour::States
