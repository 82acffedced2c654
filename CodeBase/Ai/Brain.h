#pragma once

#include "CodeBase/Ai/Actions/AiAction.h"
#include "Engine/Scene/Component.h"

namespace CodeBase::Player {
class IPlayerHandler;
}

namespace CodeBase::Ai {

/// A small creature's mind: every tick it scores its actions and runs the best.
class Brain : public Engine::Component {
public:
    void Construct(const Player::IPlayerHandler& playerHandler);
    void Tick(float deltaTime);

private:
    void Describe(Engine::Fields& fields) override;
    /// The first of equals.
    Actions::AiAction* BestAction() const;

    std::vector<Engine::AssetPtr<Actions::AiAction>> actions;
    Engine::Ref<Context> context;
    Actions::AiAction* _currentAction = nullptr;
};

} // namespace CodeBase::Ai
