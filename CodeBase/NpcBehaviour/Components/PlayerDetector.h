/*
 * Keeps one flag for whether an NPC has the player in sight. The flag is written by the detector's
 * own look on each update, or from outside through PlayerSpotted and PlayerLost, which are also
 * offered as callables. Construct must come before the first look, and Activate switches looking
 * on, since it starts switched off.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Layers.h"

namespace CodeBase::Configs {
class DifficultyConfig;
}

namespace CodeBase::HideAndSeek {
class IHideAndSeekSystem;
}

namespace CodeBase::Npc {
class NpcProxy;
}

namespace CodeBase::Player::Components {
class PlayerCharacter;
}

namespace CodeBase::NpcBehaviour::Components {

/// An NPC's sight. While it is off or the player hides, it keeps to what it saw last.
class PlayerDetector : public Engine::Component {
public:
    void Construct(Player::Components::PlayerCharacter& playerCharacter,
                   const Configs::DifficultyConfig& difficultyConfig,
                   const HideAndSeek::IHideAndSeekSystem& hideAndSeekSystem);
    void Activate(bool active) { _isActive = active; }

    Engine::LayerMask Mask() const { return mask; }
    bool IsPlayerSpotted() const { return _isPlayerSpotted; }
    // Holds only until the next look, which overwrites it if the detector is active and the player
    // is not hidden.
    void PlayerSpotted() { _isPlayerSpotted = true; }
    void PlayerLost() { _isPlayerSpotted = false; }

private:
    void Describe(Engine::Fields& fields) override;
    void OnUpdate() override;
    bool SeesPlayer() const;

    Engine::Ref<Npc::NpcProxy> npcProxy;
    Engine::LayerMask mask;
    Engine::Ref<Engine::SceneObject> raycastOrigin;
    Engine::Ref<Player::Components::PlayerCharacter> _playerCharacter;
    // Borrowed from Construct, so the config must outlive this component's looks.
    const Configs::DifficultyConfig* _difficultyConfig = nullptr;
    const HideAndSeek::IHideAndSeekSystem* _hideAndSeekSystem = nullptr;
    bool _isConstructed = false;
    bool _isActive = false;
    bool _isPlayerSpotted = false;
};

} // namespace CodeBase::NpcBehaviour::Components
