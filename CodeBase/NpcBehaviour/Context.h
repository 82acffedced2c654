/*
 * Bundles the references, callbacks and movement helper that one NPC's automaton and states share.
 * Nearly everything is borrowed, so the components, config and handlers must outlive the context.
 */
#pragma once

#include "CodeBase/Configs/Difficulty/DifficultyConfig.h"
#include "CodeBase/Npc/NpcProxy.h"
#include "CodeBase/NpcBehaviour/Components/BehaviourComponent.h"
#include "CodeBase/NpcBehaviour/MovementHelper.h"

namespace CodeBase::PlayerTask {
class PlayerTaskHandler;
}

namespace CodeBase::NpcBehaviour {

/// What one NPC's automaton and states work with.
struct Context {
    Components::BehaviourComponent& BehaviourComponent;
    Npc::NpcProxy& NpcProxy;
    const std::vector<Engine::Ref<Npc::NpcPointOfInterest>>& PointsOfInterest;
    Messages::MessageSender& MessageSender;
    /// The player's camera.
    const Engine::SceneObject& PlayerTransform;
    const Configs::DifficultyConfig& DifficultyConfig;
    const PlayerTask::PlayerTaskHandler& PlayerTaskHandler;
    Components::PlayerDetector& PlayerDetector;
    Components::AnomalyDetector& AnomalyDetector;
    // Held by value, because it carries this NPC's own door timer; a copy of the context would
    // count separately.
    NpcBehaviour::MovementHelper MovementHelper;
    const Components::BehaviourComponent::Clips& CaughtClips;
    Engine::VirtualCamera& CaughtCamera;
    // The two callbacks lead from a state to whoever runs all the NPCs.
    Engine::Callback<void(Components::BehaviourComponent&, float delay)> PlayerCaught;
    Engine::Callback<void()> OnNeedEnhancedPatrol;
};

} // namespace CodeBase::NpcBehaviour
