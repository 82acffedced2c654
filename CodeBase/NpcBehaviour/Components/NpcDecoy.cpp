/*
 * Announces a decoy through its event, on a direct call or through the callable field, and leaves
 * the sending of an NPC to the subscribers.
 */
#include "CodeBase/NpcBehaviour/Components/NpcDecoy.h"

#include "CodeBase/Npc/NpcProxy.h"

namespace CodeBase::NpcBehaviour::Components {

void NpcDecoy::DrawAttention(Npc::NpcProxy* customNpc)
{
    OnDrawAttention(*this, customNpc ? customNpc : npc.Get());
}

void NpcDecoy::Describe(Engine::Fields& fields)
{
    fields.Optional("inspectionTransform", inspectionTransform, Engine::Self)
        .Optional("npc", npc)
        .NotEmpty("phrases", phrases)
        .Callable("DrawAttention", [this] { DrawAttention(); });
}

} // namespace CodeBase::NpcBehaviour::Components
