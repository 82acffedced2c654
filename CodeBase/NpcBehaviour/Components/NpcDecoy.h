#pragma once

#include "Engine/Localization/LocalizedString.h"
#include "Engine/Scene/Component.h"

namespace CodeBase::Npc {
class NpcProxy;
}

namespace CodeBase::NpcBehaviour::Components {

/// Something that sends an NPC to have a look.
class NpcDecoy : public Engine::Component {
public:
    /// The NPC is null when any idle one will do.
    Engine::Event<NpcDecoy&, Npc::NpcProxy*> OnDrawAttention;

    Engine::SceneObject& InspectionTransform() const { return *inspectionTransform; }
    const std::vector<Engine::LocalizedString>& Phrases() const { return phrases; }

    /// Calls that NPC, or else the decoy's own.
    void DrawAttention(Npc::NpcProxy* customNpc = nullptr);

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::SceneObject> inspectionTransform;
    Engine::Ref<Npc::NpcProxy> npc;
    std::vector<Engine::LocalizedString> phrases;
};

} // namespace CodeBase::NpcBehaviour::Components
