#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Layers.h"

namespace Engine {
class NavigationAgent;
class Solid;
} // namespace Engine

namespace CodeBase::NpcBehaviour::Components {

class DoorComponent;

/// An NPC's door sensor. It probes straight ahead; given an agent, it probes along that agent's path instead, so that
/// it also finds the door around a corner, and holds the agent in front of a door until that opens.
class DoorDetector : public Engine::Component {
public:
    bool HasClosedDoor() const { return _hasClosedDoor; }
    /// The last closed door that it found, if any.
    DoorComponent* Door() const { return _door.Get(); }

private:
    void Describe(Engine::Fields& fields) override;
    void OnUpdate() override;
    /// Each gives the distance to the closed door that it finds.
    std::optional<float> Probe(const Engine::Ray& ray, float length);
    std::optional<float> ProbePath();
    /// Finds the door that is shutting on the NPC, or has shut on it, which a probe would start inside.
    bool IsCaughtByDoor();

    Engine::LayerMask doorLayer;
    float distance = 1.5f;
    Engine::Ref<Engine::NavigationAgent> agent;
    bool _hasClosedDoor = false;
    Engine::Ref<DoorComponent> _door;
    std::vector<const Engine::Solid*> _nearby;
};

} // namespace CodeBase::NpcBehaviour::Components
