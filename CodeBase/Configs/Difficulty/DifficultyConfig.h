#pragma once

#include "Engine/Assets/Fields.h"
#include "Engine/Localization/LocalizedString.h"

namespace CodeBase::Configs {

/// What the menu calls an act: how the NPCs see, move and react, and how many catches are allowed.
class DifficultyConfig {
public:
    void Describe(Engine::Fields& fields);

    int DifficultyID() const { return difficultyID; }
    const Engine::LocalizedString& Name() const { return name; }
    const Engine::LocalizedString& Description() const { return description; }
    /// The NPCs only work, and timed interstitials run.
    bool PassiveBots() const { return passiveBots; }
    bool BotReactsTriggers() const { return botReactsTriggers; }
    float StandingDetectionRadius() const { return standingDetectionRadius; }
    float SittingDetectionRadius() const { return sittingDetectionRadius; }
    float PlayerCheckInterval() const { return playerCheckInterval; }
    float PatrolTime() const { return patrolTime; }
    float PatrolPhaseTwoTime() const { return patrolPhaseTwoTime; }
    /// A factor on the crouching player's speed.
    float SquatSpeed() const { return squatSpeed; }
    float NpcWalkSpeed() const { return npcWalkSpeed; }
    float NpcSprintSpeed() const { return npcSprintSpeed; }
    /// The full angle of the view cone.
    float FOVAngle() const { return fovAngle; }
    float FOVDistance() const { return fovDistance; }
    float DoorDelay() const { return doorDelay; }
    int AttemptsCount() const { return attemptsCount; }
    bool PatrolHasStageTwo() const { return patrolHasStageTwo; }
    float PlayerLostDelay() const { return playerLostDelay; }

private:
    int difficultyID = 0;
    Engine::LocalizedString name;
    Engine::LocalizedString description;
    bool passiveBots = false;
    bool botReactsTriggers = true;
    float standingDetectionRadius = 0;
    float sittingDetectionRadius = 0;
    float playerCheckInterval = 0;
    float patrolTime = 0;
    float patrolPhaseTwoTime = 0;
    float squatSpeed = 0.8f;
    float npcWalkSpeed = 2;
    float npcSprintSpeed = 3.5f;
    float fovAngle = 120;
    float fovDistance = 15;
    float doorDelay = 1;
    int attemptsCount = 3;
    bool patrolHasStageTwo = true;
    float playerLostDelay = 3;
};

} // namespace CodeBase::Configs
