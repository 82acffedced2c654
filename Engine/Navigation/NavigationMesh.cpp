/*
 * Bakes a mesh to walk on, once, when the component starts, from the solids and obstacles around
 * its object. The result goes to the shared NavigationWorld, so a component that starts later
 * replaces the mesh of an earlier one. OnDestroy gives the mesh up again, and the debug view draws
 * whichever mesh is in use there.
 */
#include "Engine/Navigation/NavigationMesh.h"

#include "Engine/Core/Log.h"
#include "Engine/Navigation/NavigationObstacle.h"
#include "Engine/Navigation/NavigationWorld.h"
#include "Engine/Navigation/PathFinder.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/World.h"

namespace Engine {
namespace {

constexpr Color MeshColor{0.2f, 0.7f, 1};

// A bake takes time and memory in proportion to its area.
constexpr Vec3 SmallestSize{1};
// The rule in Describe spells these limits out in its text, so both must change together.
constexpr Vec3 LargestSize{150, 50, 150};

} // namespace

void NavigationMesh::Describe(Fields& fields)
{
    fields.Optional("center", center)
        .Optional("size", size)
        .Rule("size", "must be from 1 to [150, 50, 150]",
              [this] { return size == glm::clamp(size, SmallestSize, LargestSize); })
        .Optional("layers", layers)
        .Ranged("agentRadius", walker.radius, 0, 5)
        .Ranged("agentHeight", walker.height, 0.1f, 5)
        .Ranged("stepHeight", walker.stepHeight, 0, 2)
        .Ranged("slopeLimit", walker.slopeLimit, 0, 85);
}

void NavigationMesh::OnStart()
{
    // Only the object's position counts, not its rotation or scale: at the origin, the default
    // size spans -25 to 25 across and -6 to 6 in height.
    const Vec3 middle = Object().Position() + center;
    const Vec3 half = glm::clamp(size, SmallestSize, LargestSize) / 2.0f;
    const Bounds region{middle - half, middle + half};

    std::vector<const Solid*> solids;
    PhysicsWorld::Current().FindSolids(region, layers, solids);
    std::vector<Polyhedron> outlines;
    for (const Solid* solid : solids) {
        // Whatever has a body may move later, and the mesh would keep its mark where it stood at
        // the start.
        if (!solid->Owner().Body())
            outlines.push_back(solid->Outline());
    }
    for (const Ref<NavigationObstacle>& obstacle : World::Current().FindAll<NavigationObstacle>()) {
        if (obstacle->IsRunning() && Touch(obstacle->Outline().bounds, region))
            outlines.push_back(obstacle->Outline());
    }

    auto mesh = BakeMesh(outlines, region, walker);
    if (!mesh)
        Log::Warning("{} found nothing to walk on", Object().Path());
    // Also done without a mesh, so that agents don't stay on the one before.
    NavigationWorld::Current().Use(std::move(mesh), *this);
}

void NavigationMesh::OnDestroy()
{
    NavigationWorld::Current().Forget(*this);
}

void NavigationMesh::OnDrawDebug()
{
    if (const auto& paths = NavigationWorld::Current()._paths)
        paths->Draw(MeshColor);
}

} // namespace Engine
