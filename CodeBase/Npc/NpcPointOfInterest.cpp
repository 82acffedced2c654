#include "CodeBase/Npc/NpcPointOfInterest.h"

#include "Engine/Animation/AnimationClip.h"

namespace CodeBase::Npc {

void NpcPointOfInterest::Describe(Engine::Fields& fields)
{
    fields.Optional("interactionPoint", interactionPoint, Engine::Self)
        .Optional("interactionClip", interactionClip)
        .Optional("duration", duration, [this] { FitDurationToClip(); })
        .Rule("duration", "must be longer than 0", [this] { return duration.x > 0 && duration.y > 0; })
        .Optional("npcPosition", npcPosition)
        .Optional("npcRotation", npcRotation)
        .Optional("startWorkPhrase", startWorkPhrase)
        .Optional("workPhrases", workPhrases)
        .Optional("workPhrasesDelay", workPhrasesDelay)
        .Optional("onStartWork", onStartWork)
        .Optional("onEndWork", onEndWork);
}

void NpcPointOfInterest::FitDurationToClip()
{
    if (interactionClip)
        duration = interactionClip->Length() * Engine::Vec2(1, 2);
}

} // namespace CodeBase::Npc
