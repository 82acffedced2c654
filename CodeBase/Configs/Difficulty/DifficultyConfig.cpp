/*
 * Declares the settings of an act, with an explanation for whoever edits the asset and limits on
 * values that would break play. Times and speeds that must be above 0 are marked Positive, and two
 * rules cover what that cannot express: a limit that depends on another field, and a least count
 * of 1.
 */
#include "CodeBase/Configs/Difficulty/DifficultyConfig.h"

namespace CodeBase::Configs {

// The rules are lambdas over this object's own members. With patrolHasStageTwo off, a
// patrolPhaseTwoTime of 0 passes; with it on, 0 fails and 5 passes. The members start as true and
// 0, a pair that fails, so a preset has to change one of them. For attemptsCount, 0 fails and 1
// passes; it starts at 3.
void DifficultyConfig::Describe(Engine::Fields& fields)
{
    // One chained statement, in which an About explains the field named just before it, so a new
    // field must not come between a field and its About. The view angle is a full width: 120
    // degrees means 60 to either side.
    fields.Required("difficultyID", difficultyID)
        .About("what the saved choice of act names. An ending that opens the night does so only in an act of 1 or more")
        .Optional("name", name)
        .Optional("description", description)
        .Optional("passiveBots", passiveBots)
        .About("the NPCs only walk to their places and work, and timed ads run")
        .Optional("botReactsTriggers", botReactsTriggers)
        .About("the NPCs go to look at disturbed objects and decoys")
        .Optional("standingDetectionRadius", standingDetectionRadius)
        .About("metres: within it an NPC notices a standing player whichever way he faces")
        .Optional("sittingDetectionRadius", sittingDetectionRadius)
        .About("metres: the same for a crouching player")
        // Times that run out and speeds that move: at 0 or below, the watchers come checking every frame, a patrol
        // ends as it begins, a watcher stands still, and a crouching player stands or walks backwards.
        .Positive("playerCheckInterval", playerCheckInterval)
        .About("seconds between the checks of whether the player is at the chore")
        .Positive("patrolTime", patrolTime)
        .About("seconds that a search along the `patrolPoints` lasts")
        .Optional("patrolPhaseTwoTime", patrolPhaseTwoTime)
        .About("seconds that the search of every NPC together lasts")
        .Rule("patrolPhaseTwoTime", "must be more than 0 where `patrolHasStageTwo` is set",
              [this] { return !patrolHasStageTwo || patrolPhaseTwoTime > 0; })
        .Positive("squatSpeed", squatSpeed)
        .About("a factor on the player's speed (`PlayerCharacter.speed`) while crouching: 0.5 halves it, 1 is as fast "
               "as standing")
        .Positive("npcWalkSpeed", npcWalkSpeed)
        .About("metres a second: how fast the NPCs walk, outside a chase. It wins over the `speed` of their "
               "`NavigationAgent`, which it replaces as each NPC starts and starts over, and as a search begins. The "
               "agent keeps to 50 at most")
        .Positive("npcSprintSpeed", npcSprintSpeed)
        .About("metres a second in a chase, also over the agent's `speed` and kept to 50 at most; the NPCs walk again "
               "when the chase ends")
        .Optional("fovAngle", fovAngle)
        .About("degrees: the full width of an NPC's view, half of it to either side")
        .Optional("fovDistance", fovDistance)
        .About("metres that an NPC sees; also how near a disturbed object must be for him to notice it")
        .Optional("doorDelay", doorDelay)
        .About("seconds that an NPC waits at a door he opens")
        .Optional("attemptsCount", attemptsCount)
        .About("catches before the offer of an extra life")
        .Rule("attemptsCount", "must be 1 or more", [this] { return attemptsCount >= 1; })
        .Optional("patrolHasStageTwo", patrolHasStageTwo)
        .About("a search that runs out calls every NPC to search together")
        .Optional("playerLostDelay", playerLostDelay)
        .About("seconds out of sight after which a chase is lost");
}

} // namespace CodeBase::Configs
