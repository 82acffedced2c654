#pragma once

// For this module's sources only.

#include "Engine/Core/Math.h"

#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include <array>
#include <memory>
#include <optional>
#include <span>

namespace Engine {

/// A point on the mesh.
struct MeshSpot {
    dtPolyRef polygon = 0;
    Vec3 position{};
};

/// Answers questions about one baked mesh.
class PathFinder {
public:
    static constexpr int MaxPolygons = 255;
    static constexpr int MaxCorners = 64;

    /// The polygons to cross. One that is not complete ends as close to its goal as a walker gets.
    struct Route {
        std::span<const dtPolyRef> polygons;
        Vec3 end{};
        bool isComplete = false;
    };

    explicit PathFinder(std::shared_ptr<dtNavMesh> mesh);

    dtNavMesh& Mesh() const { return *_mesh; }

    std::optional<MeshSpot> Nearest(Vec3 point, float radius) const;
    /// Where someone stands to be at `point`, which may be at their feet or at their eyes.
    std::optional<MeshSpot> Below(Vec3 point) const;
    /// The route is valid until the next one is found.
    Route FindRoute(const MeshSpot& from, const MeshSpot& to);
    void MoveEnd(dtPathCorridor& corridor, Vec3 end) { corridor.moveTargetPosition(&end.x, &_query, &_anywhere); }
    /// The shortest line along a route, both ends included. It is valid until the next one is drawn.
    std::span<const Vec3> Straighten(Vec3 from, Vec3 to, std::span<const dtPolyRef> polygons);

    void Draw(Color color) const;

private:
    template <class Cost>
    std::optional<MeshSpot> Cheapest(Vec3 point, const Bounds& region, const Cost& cost) const;

    std::shared_ptr<dtNavMesh> _mesh;
    dtNavMeshQuery _query;
    dtQueryFilter _anywhere;
    std::array<dtPolyRef, MaxPolygons> _polygons{};
    std::array<Vec3, MaxCorners> _corners{};
};

} // namespace Engine
