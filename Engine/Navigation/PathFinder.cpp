/*
 * Wraps a Detour query over one baked mesh. Points in space first become spots on polygons through
 * Nearest or Below, which both search a box with Cheapest and differ in how they price a
 * candidate. Two spots make a route of polygons, and Straighten turns such a route into corners.
 * Routes and corners live in buffers of this object that the next call overwrites, so a caller
 * must copy what it wants to keep.
 */
#include "Engine/Navigation/PathFinder.h"

#include "Engine/Scene/DebugDrawing.h"

#include <algorithm>
#include <new>
#include <utility>

namespace Engine {
namespace {

constexpr int SearchNodes = 4096;

// Eyes are often nearer to the floor above than to their own, so a point belongs to a floor below it.
constexpr float DeepestFloor = 2.2f;
constexpr float HighestFloor = 0.6f;
// Being off to the side weighs four times as much as height: a floor 1.6 straight below costs 0.4,
// the same as one 0.4 aside at the point's own level.
constexpr float HeightWeight = 0.25f;

// Most points lie over the mesh or next to it, and a narrow search is much the cheaper.
constexpr std::array SearchRadii{0.75f, 3.0f, 12.0f};

} // namespace

PathFinder::PathFinder(std::shared_ptr<dtNavMesh> mesh) : _mesh(std::move(mesh))
{
    // The query keeps a bare pointer to the mesh, which outlives it because `_mesh` is declared
    // first.
    if (dtStatusFailed(_query.init(_mesh.get(), SearchNodes)))
        throw std::bad_alloc();
}

template <class Cost>
std::optional<MeshSpot> PathFinder::Cheapest(Vec3 point, const Bounds& region, const Cost& cost) const
{
    struct Search final : dtPolyQuery {
        Search(const dtNavMeshQuery& query, Vec3 point, const Cost& cost) : query(query), point(point), cost(cost) {}

        // Detour may call this several times, with a batch of polygons each, so the best so far is
        // kept in members.
        void process(const dtMeshTile*, dtPoly**, dtPolyRef* polygons, int count) override
        {
            for (const dtPolyRef polygon : std::span(polygons, count)) {
                MeshSpot spot{polygon};
                query.closestPointOnPoly(polygon, &point.x, &spot.position.x, nullptr);
                // A cost of Infinity rejects a spot, as it is never below the starting value.
                if (const float price = cost(spot.position - point); price < lowest) {
                    lowest = price;
                    best = spot;
                }
            }
        }

        const dtNavMeshQuery& query;
        Vec3 point;
        const Cost& cost;
        float lowest = Infinity;
        std::optional<MeshSpot> best;
    } search(_query, point, cost);

    // Detour turns the region into tile numbers, which a point far off the map would overflow.
    const dtMeshHeader& map = *std::as_const(*_mesh).getTile(0)->header;
    const Vec3 low = glm::max(region.min, Vec3(map.bmin[0], -Infinity, map.bmin[2]));
    const Vec3 high = glm::min(region.max, Vec3(map.bmax[0], Infinity, map.bmax[2]));
    // Nothing is left when the region lies beside the map: if that ends at x = 25, a search from
    // 37 to 43 gives low 37 and high 25. NaN fails the comparison too.
    if (!(low.x <= high.x && low.y <= high.y && low.z <= high.z))
        return std::nullopt;
    const Vec3 center = (low + high) / 2.0f;
    const Vec3 half = high - center;
    _query.queryPolygons(&center.x, &half.x, &_anywhere, &search);
    return search.best;
}

std::optional<MeshSpot> PathFinder::Nearest(Vec3 point, float radius) const
{
    return Cheapest(point, {point - radius, point + radius}, [&](Vec3 away) {
        const float distance = glm::length(away);
        return distance <= radius ? distance : Infinity;
    });
}

std::optional<MeshSpot> PathFinder::Below(Vec3 point) const
{
    for (const float radius : SearchRadii) {
        // The first two passes look 2.2 down; only the last looks as deep as it is wide, 12, for
        // points high above the mesh.
        const float depth = std::max(DeepestFloor, radius == SearchRadii.back() ? radius : 0);
        const Bounds region{point - Vec3(radius, depth, radius), point + Vec3(radius, HighestFloor, radius)};
        const auto spot = Cheapest(point, region, [&](Vec3 away) {
            const float aside = glm::length(Vec2(away.x, away.z));
            const bool isInside = aside <= radius && away.y <= HighestFloor && away.y >= -depth;
            return isInside ? aside + std::abs(away.y) * HeightWeight : Infinity;
        });
        if (spot)
            return spot;
    }
    return std::nullopt;
}

PathFinder::Route PathFinder::FindRoute(const MeshSpot& from, const MeshSpot& to)
{
    int count = 0;
    _query.findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &_anywhere, _polygons.data(), &count,
                    MaxPolygons);
    // If the search fails outright, the route is just the starting polygon, so there is a last one
    // to read below.
    if (count == 0)
        _polygons[count++] = from.polygon;

    Route route{std::span(_polygons).first(count), to.position, _polygons[count - 1] == to.polygon};
    // A goal out of reach, or a route too long for the buffer, leaves some other polygon at the
    // end; the walk then ends at its point nearest to the goal.
    if (!route.isComplete)
        _query.closestPointOnPoly(route.polygons.back(), &to.position.x, &route.end.x, nullptr);
    return route;
}

std::span<const Vec3> PathFinder::Straighten(Vec3 from, Vec3 to, std::span<const dtPolyRef> polygons)
{
    int count = 0;
    // Detour writes plain floats, so Vec3 must be three of them without padding. A line with more
    // corners than the buffer holds is cut short.
    _query.findStraightPath(&from.x, &to.x, polygons.data(), static_cast<int>(polygons.size()), &_corners.front().x,
                            nullptr, nullptr, &count, static_cast<int>(_corners.size()));
    return std::span(_corners).first(count);
}

void PathFinder::Draw(Color color) const
{
    const dtMeshTile& tile = *std::as_const(*_mesh).getTile(0);
    for (const dtPoly& polygon : std::span(tile.polys, tile.header->polyCount)) {
        const auto corner = [&](int index) {
            const float* v = tile.verts + 3 * polygon.verts[index % polygon.vertCount];
            return Vec3(v[0], v[1], v[2]);
        };
        // The modulo in `corner` closes the outline: with 5 corners, the last edge runs from 4 to
        // 5 % 5 = 0.
        for (int edge = 0; edge < polygon.vertCount; ++edge)
            DebugDrawing::Line(corner(edge), corner(edge + 1), color);
    }
}

} // namespace Engine
