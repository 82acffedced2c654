/*
 * Declares a sensor that refreshes its own answer on update, so that readers such as Escape only
 * fetch a stored flag.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Layers.h"

namespace CodeBase::Player::Components {
class PlayerCharacter;
}

namespace CodeBase::Ai {

/// A creature's sight, which goes all around.
class PlayerSensor : public Engine::Component {
public:
    void Construct(Player::Components::PlayerCharacter& playerCharacter);

    // The result of the latest update, unchanged until the next one, and false before
    // construction.
    bool PlayerSpotted() const { return _playerSpotted; }
    /// Null before construction.
    Engine::SceneObject* PlayerTransform() const;

private:
    void Describe(Engine::Fields& fields) override;
    void OnUpdate() override;

    Engine::LayerMask mask;
    Engine::Ref<Engine::SceneObject> raycastOrigin;
    // In world units; the ray takes this value, the range test its square.
    float distance = 0;
    Engine::Ref<Player::Components::PlayerCharacter> _playerCharacter;
    /// `distance`, squared.
    float _distance = 0;
    bool _isConstructed = false;
    bool _playerSpotted = false;
};

} // namespace CodeBase::Ai
