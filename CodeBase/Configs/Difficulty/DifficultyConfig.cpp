#include "CodeBase/Configs/Difficulty/DifficultyConfig.h"

namespace CodeBase::Configs {

void DifficultyConfig::Describe(Engine::Fields& fields)
{
    fields.Required("difficultyID", difficultyID)
        .Optional("name", name)
        .Optional("description", description)
        .Optional("passiveBots", passiveBots)
        .Optional("botReactsTriggers", botReactsTriggers)
        .Optional("standingDetectionRadius", standingDetectionRadius)
        .Optional("sittingDetectionRadius", sittingDetectionRadius)
        .Optional("playerCheckInterval", playerCheckInterval)
        .Optional("patrolTime", patrolTime)
        .Optional("patrolPhaseTwoTime", patrolPhaseTwoTime)
        .Optional("squatSpeed", squatSpeed)
        .Optional("npcWalkSpeed", npcWalkSpeed)
        .Optional("npcSprintSpeed", npcSprintSpeed)
        .Optional("fovAngle", fovAngle)
        .Optional("fovDistance", fovDistance)
        .Optional("doorDelay", doorDelay)
        .Optional("attemptsCount", attemptsCount)
        .Optional("patrolHasStageTwo", patrolHasStageTwo)
        .Optional("playerLostDelay", playerLostDelay);
}

} // namespace CodeBase::Configs
