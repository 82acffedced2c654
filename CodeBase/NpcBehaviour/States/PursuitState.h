#pragma once

#include "CodeBase/NpcBehaviour/States/State.h"

namespace CodeBase::NpcBehaviour::States {

/// Runs after the player, and for a while after losing sight of them still knows where they are.
class PursuitState : public State {
public:
    using State::State;

    void Enter() override;
    void Update(float deltaTime) override;
    void Exit() override;

private:
    bool HasLostPlayer(float deltaTime);
    bool CanCatch(Engine::Vec3 player) const;

    const Engine::SceneObject& _player = _context.PlayerTransform;
    const Components::PlayerDetector& _playerObserver = _context.PlayerDetector;
    float _lostDelay = 0;
};

} // namespace CodeBase::NpcBehaviour::States
