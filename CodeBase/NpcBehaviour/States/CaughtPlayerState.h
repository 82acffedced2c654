#pragma once

#include "CodeBase/NpcBehaviour/States/State.h"

namespace CodeBase::NpcBehaviour::States {

/// Grabs the player in front of the catch camera, and reports the catch to the director.
class CaughtPlayerState : public State {
public:
    using State::State;

    void Enter() override;

private:
    void FacePlayer();
    Engine::Task<> Report(float clipSeconds);

    const Components::BehaviourComponent::Clips& _clips = _context.CaughtClips;
    Engine::VirtualCamera& _camera = _context.CaughtCamera;
};

} // namespace CodeBase::NpcBehaviour::States
