#pragma once

#include "Engine/Core/Ambient.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

#include <memory>
#include <optional>
#include <vector>

class dtCrowd;
class dtNavMesh;

namespace Engine {

class NavigationAgent;
class NavigationMesh;
class PathFinder;
class TypeCatalog;

/// The scene's navigation mesh and the agents on it.
class NavigationWorld : public Ambient<NavigationWorld> {
public:
    static constexpr int MaxAgents = 32;

    NavigationWorld();
    ~NavigationWorld();

    /// The nearest point of the mesh, if there is one within the radius.
    std::optional<Vec3> Sample(Vec3 point, float radius) const;
    /// Whether one can walk all the way from the floor at or below one point to that of the other.
    bool HasCompletePath(Vec3 from, Vec3 to);

    /// Plans the pending paths and moves the agents.
    void Update(float seconds);

private:
    friend class NavigationAgent;
    friend class NavigationMesh;

    void Use(std::shared_ptr<dtNavMesh> mesh, const NavigationMesh& source);
    void Forget(const NavigationMesh& source);

    const NavigationMesh* _source = nullptr;
    std::unique_ptr<PathFinder> _paths;
    std::unique_ptr<dtCrowd> _crowd;
    std::vector<NavigationAgent*> _agents;
};

void RegisterNavigationTypes(TypeCatalog& catalog);

} // namespace Engine
