/*
 * Binds an NPC's body, voice and senses from its own object, and its phrases, catch clips and
 * catch camera from the data.
 */
#include "CodeBase/NpcBehaviour/Components/BehaviourComponent.h"

#include "CodeBase/Messages/MessageSender.h"
#include "CodeBase/Npc/NpcProxy.h"
#include "CodeBase/NpcBehaviour/Components/AnomalyDetector.h"
#include "CodeBase/NpcBehaviour/Components/DoorDetector.h"
#include "CodeBase/NpcBehaviour/Components/PlayerDetector.h"
#include "Engine/Animation/AnimationClip.h"
#include "Engine/Cameras/VirtualCamera.h"

namespace CodeBase::NpcBehaviour::Components {

void BehaviourComponent::Describe(Engine::Fields& fields)
{
    // The getters in the header dereference these references unchecked, so making one optional
    // would call for a null test wherever it is used. NotEmpty guarantees at least one clip to
    // play on a catch.
    fields.Required("npcProxy", npcProxy, Engine::Sibling)
        .Required("messageSender", messageSender, Engine::Sibling)
        .Required("playerDetector", playerDetector, Engine::Sibling)
        .Required("anomalyDetector", anomalyDetector, Engine::Sibling)
        .Required("doorDetector", doorDetector, Engine::Sibling)
        .Required("npcPhrasesCollection", npcPhrasesCollection)
        .NotEmpty("caughtPlayerAnimations", caughtPlayerAnimations)
        .Required("caughtCamera", caughtCamera);
}

} // namespace CodeBase::NpcBehaviour::Components
