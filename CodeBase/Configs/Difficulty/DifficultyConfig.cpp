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
        // Times that run out and speeds that move: at 0 or below, the watchers come checking every frame, a patrol
        // ends as it begins, and a watcher stands or walks backwards.
        .Positive("playerCheckInterval", playerCheckInterval)
        .Positive("patrolTime", patrolTime)
        .Optional("patrolPhaseTwoTime", patrolPhaseTwoTime)
        .Rule("patrolPhaseTwoTime", "must be more than 0 where `patrolHasStageTwo` is set",
              [this] { return !patrolHasStageTwo || patrolPhaseTwoTime > 0; })
        .Positive("squatSpeed", squatSpeed)
        .Positive("npcWalkSpeed", npcWalkSpeed)
        .Positive("npcSprintSpeed", npcSprintSpeed)
        .Optional("fovAngle", fovAngle)
        .Optional("fovDistance", fovDistance)
        .Optional("doorDelay", doorDelay)
        .Optional("attemptsCount", attemptsCount)
        .Optional("patrolHasStageTwo", patrolHasStageTwo)
        .Optional("playerLostDelay", playerLostDelay);
}

} // namespace CodeBase::Configs
