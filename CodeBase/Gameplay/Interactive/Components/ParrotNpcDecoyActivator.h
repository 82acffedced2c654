#pragma once

#include "CodeBase/NpcBehaviour/Components/NpcDecoy.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Physics/ITriggerListener.h"

namespace CodeBase::Gameplay::Interactive::Components {

/// Squawks and calls an NPC each time the player enters its trigger volume.
class ParrotNpcDecoyActivator : public Engine::Component, public Engine::ITriggerListener {
private:
    void Describe(Engine::Fields& fields) override;
    void OnOverlapBegin(Engine::Collider& other) override;

    Engine::Ref<NpcBehaviour::Components::NpcDecoy> npcDecoy;
    Engine::Ref<Engine::AudioSource> source;
    Engine::AssetPtr<Engine::AudioClip> clip;
};

} // namespace CodeBase::Gameplay::Interactive::Components
