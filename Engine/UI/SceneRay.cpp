/*
 * Finds the object under a pixel by casting a ray from one camera after another until one hits a
 * collider.
 */
#include "Engine/UI/SceneRay.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/RenderSystem.h"

namespace Engine {

namespace {

SceneObject* SeenBy(const Camera& camera, Vec2 point)
{
    // An object must be on a layer that the camera draws and that is also among the default ones.
    const LayerMask layers = camera.CullingMask() & PhysicsWorld::DefaultLayers();
    const auto hit = PhysicsWorld::Current().CastRay(camera.ScreenPointToRay(point), Infinity, layers);
    return hit ? &hit->collider->Object() : nullptr;
}

} // namespace

SceneObject* SceneObjectAt(Vec2 point)
{
    for (const Camera* camera : RenderSystem::Current().Scenery().cameras.All()) {
        // Either property is enough for a ray; cameras with neither are skipped here.
        if (SceneObject* seen = camera->Target() || camera->IsTransparent() ? SeenBy(*camera, point) : nullptr)
            return seen;
    }
    const Camera* main = Camera::Main();
    return main ? SeenBy(*main, point) : nullptr;
}

} // namespace Engine
