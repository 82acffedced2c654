#pragma once

#include "Engine/Core/Math.h"

namespace CodeBase::Configs {
class DifficultyConfig;
}

namespace CodeBase::Npc {
class NpcProxy;
}

namespace CodeBase::NpcBehaviour {

namespace Components {
class DoorDetector;
}

/// Moves one NPC, tells when it has arrived, and sees to the doors on its way.
class MovementHelper {
public:
    MovementHelper(Npc::NpcProxy& npc, const Components::DoorDetector& doorDetector,
                   const Configs::DifficultyConfig& difficultyConfig);

    void Reset();
    void SetDestination(Engine::Vec3 point);
    /// Call it once in each update of a state that moves.
    bool IsMoving(float deltaTime);

private:
    /// False while there is no door to see to.
    bool HandleDoor(float deltaTime);

    Npc::NpcProxy& _currentNpc;
    const Components::DoorDetector& _doorDetector;
    const Configs::DifficultyConfig& _difficultyConfig;
    float _doorDelay = 0;
    bool _isDoorOpened = false;
};

} // namespace CodeBase::NpcBehaviour
