#pragma once

#include "Engine/Core/Ambient.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/SolidTree.h"
#include "Engine/Physics/Triggers.h"

#include <array>

namespace Engine {

class TypeCatalog;

/// Every running collider, and the questions that can be asked of them.
/// A cast ignores trigger volumes and whatever it starts inside. Its direction may have any length.
class PhysicsWorld : public Ambient<PhysicsWorld> {
public:
    /// Every layer but "IgnoreRaycast".
    static LayerMask DefaultLayers();

    std::optional<RayHit> CastRay(const Ray& ray, float maxDistance = Infinity, LayerMask layers = DefaultLayers());
    std::optional<RayHit> CastSphere(const Ray& ray, float radius, float maxDistance,
                                     LayerMask layers = DefaultLayers());

    /// Replaces `found` with the solids whose boxes touch the region, trigger volumes left out.
    void FindSolids(const Bounds& region, LayerMask layers, std::vector<const Solid*>& found);

    /// Lets bodies fall, then tells the trigger listeners.
    void Step(float seconds);

private:
    friend class Collider;
    friend class RigidBody;
    friend class Triggers;

    /// A tree for each layer, so that a narrow question never meets the rest of the level.
    struct Forest {
        std::array<SolidTree, 32> trees;

        void Collect(const Bounds& region, LayerMask layers, std::vector<const Solid*>& found) const;
    };

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void NoteMove(Collider& collider);
    void NoteFall(RigidBody& body);
    void Unlist(Collider& collider);
    /// Brings the colliders that have moved to their new places.
    void CatchUp();

    Forest _obstacles;
    Forest _volumes;
    Triggers _triggers;
    std::vector<Ref<Collider>> _moved;
    std::vector<Ref<RigidBody>> _falling;
};

void RegisterPhysicsTypes(TypeCatalog& catalog);

} // namespace Engine
