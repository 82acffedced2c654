#pragma once

#include "CodeBase/Utility/Interfaces/IConstructed.h"
#include "CodeBase/Utility/Interfaces/IManagedUpdate.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Injection/Container.h"

namespace CodeBase::Configs {
class ISettingsProvider;
}

namespace CodeBase::HideAndSeek {
class IHideAndSeekSystem;
}

namespace CodeBase::Npc {
class NpcProxy;
}

namespace CodeBase::Player {
class IPlayerHandler;
}

namespace CodeBase::PlayerTask {
class PlayerTaskHandler;
}

namespace CodeBase::NpcBehaviour {

namespace Components {
class BehaviourComponent;
class NpcDecoy;
} // namespace Components

struct Context;
class PushDownAutomata;

/// Runs the scene's NPCs, and does what concerns them all: chore checks, the enhanced patrol, decoys and the catch.
class NpcDirector : public Engine::Owner, public Utility::IConstructed, public Utility::IManagedUpdate {
public:
    using Npcs = Engine::RefList<Components::BehaviourComponent>;
    using Decoys = Engine::RefList<Components::NpcDecoy>;

    /// Whether any NPC is now pursuing the player.
    Engine::Event<bool> OnPursuitStateChanged;
    /// With the seconds that the catch's clip and line take. All NPCs are frozen by then.
    Engine::Event<Components::BehaviourComponent&, float> OnPlayerCaught;

    NpcDirector(Player::IPlayerHandler& playerHandler, Configs::ISettingsProvider& settingsProvider,
                PlayerTask::PlayerTaskHandler& playerTaskHandler, HideAndSeek::IHideAndSeekSystem& hideAndSeekSystem,
                const Npcs& behaviourComponents, const Decoys& npcDecoys);
    ~NpcDirector() override;

    void Construct() override;
    void Tick(float deltaTime) override;

    const Npcs& BehaviourComponents() const { return _behaviourComponents; }
    /// Sends every NPC back to its work, frozen ones too.
    void ResetNpc();
    /// Ends the catch's clip and camera.
    void ResetAnimations();
    void SetNpcActive(bool active);
    /// Puts the NPC, if there is one, where the assigned chore is checked from.
    void SetNpcOnTaskInspection(Components::BehaviourComponent* npc);
    /// Puts every NPC back where the scene placed it.
    void SetNpcOnStartPosition();

private:
    Context ContextOf(Components::BehaviourComponent& npc);
    void TickChoreCheck(float deltaTime);
    void TickEnhancedPatrol(float deltaTime);
    void ReportPursuit();

    void PlayerCaught(Components::BehaviourComponent& npc, float delay);
    void RequestedEnhancedPatrol();
    void DrawNpcAttention(Components::NpcDecoy& decoy, Npc::NpcProxy* npc);

    Player::IPlayerHandler& _playerHandler;
    Configs::ISettingsProvider& _settingsProvider;
    PlayerTask::PlayerTaskHandler& _playerTaskHandler;
    HideAndSeek::IHideAndSeekSystem& _hideAndSeekSystem;
    Npcs _behaviourComponents;
    Decoys _npcDecoys;

    std::vector<std::unique_ptr<PushDownAutomata>> _pdaList;
    /// Where each NPC stood when the scene began, in the order of the automata.
    std::vector<std::pair<Engine::Vec3, Engine::Quat>> _startPoses;
    float _timeToCheckPlayerTask = 0;
    bool _inEnhancedPatrolState = false;
    float _enhancedPatrolTime = 0;
    bool _hasPursuitState = false;
};

} // namespace CodeBase::NpcBehaviour
