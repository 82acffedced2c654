/*
 * Gathers the parts of one NPC behind a single component, so that behaviour code can reach them
 * all from one reference. It holds no logic or changing state of its own: the parts are bound when
 * the data is read and handed out by reference.
 */
#pragma once

#include "CodeBase/NpcBehaviour/Components/NpcPhrasesCollection.h"
#include "Engine/Scene/Component.h"

namespace Engine {
// Forward declarations suffice for parts held through a reference; code that uses a part includes
// its header itself.
class AnimationClip;
class VirtualCamera;
} // namespace Engine

namespace CodeBase::Messages {
class MessageSender;
}

namespace CodeBase::Npc {
class NpcProxy;
}

namespace CodeBase::NpcBehaviour::Components {

class AnomalyDetector;
class DoorDetector;
class PlayerDetector;

/// An NPC as a whole: its body, voice, senses and catch.
class BehaviourComponent : public Engine::Component {
public:
    using Clips = std::vector<Engine::AssetPtr<Engine::AnimationClip>>;

    Npc::NpcProxy& Proxy() const { return *npcProxy; }
    Messages::MessageSender& MessageSender() const { return *messageSender; }
    // The method shares its name with the class it returns, so the namespace is spelled out to
    // keep the type apart from the method.
    Components::PlayerDetector& PlayerDetector() const { return *playerDetector; }
    Components::AnomalyDetector& AnomalyDetector() const { return *anomalyDetector; }
    Components::DoorDetector& DoorDetector() const { return *doorDetector; }
    const NpcPhrasesCollection& PhrasesCollection() const { return npcPhrasesCollection; }
    const Clips& CaughtPlayerAnimations() const { return caughtPlayerAnimations; }
    Engine::VirtualCamera& CaughtCamera() const { return *caughtCamera; }

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Npc::NpcProxy> npcProxy;
    Engine::Ref<Messages::MessageSender> messageSender;
    Engine::Ref<Components::PlayerDetector> playerDetector;
    Engine::Ref<Components::AnomalyDetector> anomalyDetector;
    Engine::Ref<Components::DoorDetector> doorDetector;
    // Held by value, which is why its header is included above instead of a forward declaration.
    NpcPhrasesCollection npcPhrasesCollection;
    Clips caughtPlayerAnimations;
    Engine::Ref<Engine::VirtualCamera> caughtCamera;
};

} // namespace CodeBase::NpcBehaviour::Components
