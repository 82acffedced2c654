/*
 * Declares the bridge between the container, which supplies the player handler and the brains, and
 * the two interfaces through which construction and updates arrive.
 */
#pragma once

#include "CodeBase/Ai/Brain.h"
#include "CodeBase/Utility/Interfaces/IConstructed.h"
#include "CodeBase/Utility/Interfaces/IManagedUpdate.h"
#include "Engine/Injection/Container.h"

namespace CodeBase::Ai {

/// Runs the scene's creatures.
class AiSystem : public Engine::Owner, public Utility::IConstructed, public Utility::IManagedUpdate {
public:
    AiSystem(Player::IPlayerHandler& playerHandler, const Engine::RefList<Brain>& brains);

    void Construct() override;
    void Tick(float deltaTime) override;

private:
    // Held by reference, so the handler must outlive this system.
    Player::IPlayerHandler& _playerHandler;
    Engine::RefList<Brain> _brains;
};

} // namespace CodeBase::Ai
