/*
 * Watches for activated anomalies within an NPC's sight distance. Construct sizes the trigger
 * sphere from the difficulty; objects inside it are then filtered and checked with a ray before
 * OnAnomalyTriggered is raised.
 */
#include "CodeBase/NpcBehaviour/Components/AnomalyDetector.h"

#include "CodeBase/Anomaly/AnomalyTrigger.h"
#include "CodeBase/Configs/Difficulty/DifficultyConfig.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/SphereCollider.h"

namespace CodeBase::NpcBehaviour::Components {

void AnomalyDetector::Construct(const Configs::DifficultyConfig& difficultyConfig)
{
    // Kept as a pointer, so the config must outlive this component.
    _difficultyConfig = &difficultyConfig;
    col->SetRadius(difficultyConfig.FOVDistance());
}

void AnomalyDetector::Describe(Engine::Fields& fields)
{
    fields.Required("col", col, Engine::Sibling).Rule("col", "must be a trigger", [this] { return col->IsTrigger(); });
}

void AnomalyDetector::OnOverlapEachStep(Engine::Collider& other)
{
    // Overlaps may arrive before Construct has run; they are ignored until there is a config.
    if (!_difficultyConfig || !_difficultyConfig->BotReactsTriggers())
        return;
    const auto* trigger = other.Object().Get<Anomaly::AnomalyTrigger>();
    // These cheap tests come first and spare a ray for anomalies that are idle or already
    // inspected.
    if (!trigger || !trigger->IsActivated() || trigger->IsInspected())
        return;

    const Engine::Vec3 eye = Object().Position();
    const auto hit = Engine::PhysicsWorld::Current().CastRay({eye, trigger->Object().Position() - eye});
    // A wall in between is hit first and has no AnomalyTrigger, so nothing is raised. A visible
    // anomaly is raised again in the next step until it counts as inspected, so subscribers must
    // cope with repeats.
    if (auto* seen = hit ? hit->collider->Object().Get<Anomaly::AnomalyTrigger>() : nullptr)
        OnAnomalyTriggered(*seen);
}

} // namespace CodeBase::NpcBehaviour::Components
