/*
 * Tests sight with a single ray that counts only if the first thing it meets is tagged "Player".
 */
#include "CodeBase/Npc/Sight.h"

#include "Engine/Physics/PhysicsWorld.h"

namespace CodeBase::Npc {

bool RayReachesPlayer(Engine::Vec3 eye, Engine::Vec3 target, float range, Engine::LayerMask mask)
{
    // The target gives the direction while range sets the reach, so a player standing beyond the
    // target still counts.
    const auto hit = Engine::PhysicsWorld::Current().CastRay({eye, target - eye}, range, mask);
    // A ray that meets nothing gives false.
    return hit && hit->collider->HasTag("Player");
}

} // namespace CodeBase::Npc
