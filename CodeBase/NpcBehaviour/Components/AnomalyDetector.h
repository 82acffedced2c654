#pragma once

#include "Engine/Physics/ITriggerListener.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class SphereCollider;
}

namespace CodeBase::Anomaly {
class AnomalyTrigger;
}

namespace CodeBase::Configs {
class DifficultyConfig;
}

namespace CodeBase::NpcBehaviour::Components {

/// Reports, in every physics step, the anomalies in an NPC's line of sight that nobody has taken in hand.
class AnomalyDetector : public Engine::Component, public Engine::ITriggerListener {
public:
    Engine::Event<Anomaly::AnomalyTrigger&> OnAnomalyTriggered;

    void Construct(const Configs::DifficultyConfig& difficultyConfig);

private:
    void Describe(Engine::Fields& fields) override;
    void OnOverlapEachStep(Engine::Collider& other) override;

    Engine::Ref<Engine::SphereCollider> col;
    const Configs::DifficultyConfig* _difficultyConfig = nullptr;
};

} // namespace CodeBase::NpcBehaviour::Components
