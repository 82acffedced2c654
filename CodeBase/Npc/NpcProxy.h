#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class NavigationAgent;
}

namespace CodeBase::Npc {

class NpcAnimator;
class NpcPointOfInterest;

/// An NPC's body as other features see it, and its identity wherever an NPC is named.
class NpcProxy : public Engine::Component {
public:
    Npc::NpcAnimator& NpcAnimator() const { return *npcAnimator; }
    Engine::NavigationAgent& Agent() const { return *agent; }
    /// Null if the data names none.
    NpcPointOfInterest* MainPoint() const { return mainPoint.Get(); }
    const std::vector<Engine::Ref<NpcPointOfInterest>>& PointsOfInterest() const { return npcPointOfInterest; }
    const std::vector<Engine::Ref<Engine::SceneObject>>& PatrolPoints() const { return patrolPoints; }
    Engine::SceneObject& Head() const { return *head; }

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Npc::NpcAnimator> npcAnimator;
    Engine::Ref<Engine::NavigationAgent> agent;
    Engine::Ref<NpcPointOfInterest> mainPoint;
    std::vector<Engine::Ref<NpcPointOfInterest>> npcPointOfInterest;
    std::vector<Engine::Ref<Engine::SceneObject>> patrolPoints;
    Engine::Ref<Engine::SceneObject> head;
};

} // namespace CodeBase::Npc
