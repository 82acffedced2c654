/*
 * Owns the scene's path finder and the crowd that runs on its mesh, and replaces both together
 * through Use. In an update the agents prepare first, then the crowd moves, and then the agents
 * follow what it did. Without a mesh, queries find nothing and the agents are only prepared.
 */
#include "Engine/Navigation/NavigationWorld.h"

#include "Engine/Assets/TypeCatalog.h"
#include "Engine/Navigation/NavigationAgent.h"
#include "Engine/Navigation/NavigationMesh.h"
#include "Engine/Navigation/NavigationObstacle.h"
#include "Engine/Navigation/PathFinder.h"

#include <DetourCrowd.h>

#include <new>

namespace Engine {

// Defined here, where PathFinder and dtCrowd are complete types, as the unique_ptr members need
// for deleting them.
NavigationWorld::NavigationWorld() = default;
NavigationWorld::~NavigationWorld() = default;

std::optional<Vec3> NavigationWorld::Sample(Vec3 point, float radius) const
{
    const auto spot = _paths ? _paths->Nearest(point, radius) : std::nullopt;
    return spot ? std::optional(spot->position) : std::nullopt;
}

bool NavigationWorld::HasCompletePath(Vec3 from, Vec3 to)
{
    if (!_paths)
        return false;
    const auto start = _paths->Below(from);
    const auto goal = _paths->Below(to);
    return start && goal && _paths->FindRoute(*start, *goal).isComplete;
}

void NavigationWorld::Update(float seconds)
{
    for (NavigationAgent* agent : _agents)
        agent->Prepare(seconds);
    if (!_crowd || seconds <= 0)
        return;
    _crowd->update(seconds, nullptr);
    for (NavigationAgent* agent : _agents)
        agent->Follow(seconds);
}

void NavigationWorld::Use(std::shared_ptr<dtNavMesh> mesh, const NavigationMesh& source)
{
    // Agents must leave while the crowd they joined still exists, and the crowd goes before the
    // paths because it points to their mesh.
    for (NavigationAgent* agent : _agents)
        agent->LeaveCrowd();
    _crowd.reset();
    _paths.reset();
    _source = &source;
    if (!mesh)
        return;

    _paths = std::make_unique<PathFinder>(std::move(mesh));
    _crowd = std::make_unique<dtCrowd>();
    if (!_crowd->init(MaxAgents, NavigationAgent::LargestRadius, &_paths->Mesh()))
        throw std::bad_alloc();

    // A fraction of Detour's usual samples, which is plenty for two or three walkers that meet.
    dtObstacleAvoidanceParams avoidance = *_crowd->getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.horizTime = 1;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 2;
    _crowd->setObstacleAvoidanceParams(0, &avoidance);
}

void NavigationWorld::Forget(const NavigationMesh& source)
{
    // Another mesh may have taken over since, and the end of the old component must not remove it.
    if (_source == &source)
        Use(nullptr, source);
}

void RegisterNavigationTypes(TypeCatalog& catalog)
{
    catalog.Add<NavigationMesh, NavigationObstacle, NavigationAgent>();
}

} // namespace Engine
