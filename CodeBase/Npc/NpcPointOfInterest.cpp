/*
 * Loads a place of work from its data and supplies what the data leaves out. Describe binds the
 * fields, with hints for whoever fills them in, and FitDurationToClip derives a working time from
 * the clip when no duration is given. The rule on the duration then separates a usable point from
 * one with neither a duration nor a clip to take it from.
 */
#include "CodeBase/Npc/NpcPointOfInterest.h"

#include "Engine/Animation/AnimationClip.h"

namespace CodeBase::Npc {

void NpcPointOfInterest::Describe(Engine::Fields& fields)
{
    // Engine::Self makes the component's own object the interaction point when the data names
    // none. The clip is bound ahead of the duration because the duration's fallback reads it.
    fields.Optional("interactionPoint", interactionPoint, Engine::Self)
        .About("where the NPC walks to; he works facing the way it is turned")
        .Optional("interactionClip", interactionClip)
        .Optional("duration", duration, [this] { FitDurationToClip(); })
        .Rule("duration", "must be longer than 0", [this] { return duration.x > 0 && duration.y > 0; })
        .About("seconds, [shortest, longest]: each spell of work here lasts a random time from the one to the other. "
               "On an NPC's `mainPoint` it is also how long he keeps to his main work before he goes to work at a "
               "random one of his other points, drawn again each time he starts over. Left out, it is the clip's "
               "length to twice that")
        .Optional("npcPosition", npcPosition)
        .About("where the NPC stands while he works here: the local position of his object (the one with his "
               "`NavigationAgent`), so in the frame of his parent, which is the world for an NPC at the top of the "
               "scene. Left out, he stands where `interactionPoint` is")
        .Optional("npcRotation", npcRotation)
        .About("Euler degrees: his local rotation while he works here, in his parent's frame like `npcPosition`. Left "
               "out, he faces the way `interactionPoint` is turned")
        .Optional("startWorkPhrase", startWorkPhrase)
        .About("said as he sets off to work here")
        .Optional("workPhrases", workPhrases)
        .About("said one at a time, at random, while he works")
        .Optional("workPhrasesDelay", workPhrasesDelay)
        .About("seconds, [shortest, longest]: the pause before each of the `workPhrases`")
        .Optional("onStartWork", onStartWork)
        .Optional("onEndWork", onEndWork);
}

void NpcPointOfInterest::FitDurationToClip()
{
    // A 3-second clip gives (3, 6): at least one full pass, at most two. Without a clip the
    // duration stays at (0, 0), which the rule in Describe rejects.
    if (interactionClip)
        duration = interactionClip->Length() * Engine::Vec2(1, 2);
}

} // namespace CodeBase::Npc
