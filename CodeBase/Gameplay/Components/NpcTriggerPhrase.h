#pragma once

#include "CodeBase/Messages/MessageSender.h"
#include "CodeBase/Npc/NpcProxy.h"
#include "Engine/Localization/LocalizedString.h"
#include "Engine/Physics/ITriggerListener.h"

namespace CodeBase::Gameplay::Components {

/// Says a line, once, when one NPC enters its trigger volume.
class NpcTriggerPhrase : public Engine::Component, public Engine::ITriggerListener {
private:
    void Describe(Engine::Fields& fields) override;
    void OnOverlapBegin(Engine::Collider& other) override;

    Engine::Ref<Messages::MessageSender> messageSender;
    Engine::LocalizedString phrase;
    Engine::Ref<Npc::NpcProxy> trackedNpc;
};

} // namespace CodeBase::Gameplay::Components
