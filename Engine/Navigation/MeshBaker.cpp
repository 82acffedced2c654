/*
 * Bakes the ground that a walker can stand on from solids bounded by planes, using Recast, and
 * packs it into a Detour mesh. Solids are written into a height field column by column, floors are
 * found there and shrunk by the walker's radius, and their outlines become polygons with finer
 * height samples. Each stage needs the result of the one before. A stage that fails throws through
 * Check, and the owning pointers then free what was already made.
 */
#include "Engine/Navigation/MeshBaker.h"

#include "Engine/Physics/Solid.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine {
namespace {

// Recast counts in whole cells and levels. A walker of radius 0.3, height 1.7 and step 0.3 becomes
// 3 cells, 68 levels and 12 levels.
constexpr float CellSize = 0.1f;
constexpr float CellHeight = 0.025f;

// Islands below this size are table tops and beds. Nobody gets there, and they would attract destinations.
constexpr float SmallestIslandArea = 2.5f;
constexpr float MergedRegionArea = 6;
constexpr float LongestEdge = 6;
constexpr float OutlineErrorCells = 1.1f;
constexpr float HeightSampleSpacing = 0.8f;
constexpr float HeightError = 0.06f;

// Just under half a cell, so that a wall that ends on a cell's border does not claim the next cell.
constexpr float CellReach = 0.49f * CellSize;
// Normals with a smaller vertical part count as upright, which also keeps ColumnOf from dividing
// by almost nothing.
constexpr float Upright = 1e-4f;

// Pairs an allocation with its own free function, so that an exception from Check leaks nothing.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Check(bool succeeded)
{
    if (!succeeded)
        throw std::runtime_error("the navigation mesh could not be baked");
}

// Rounds to the nearest, because a division such as 0.3 / 0.1 may end just below the whole number.
int Cells(float length)
{
    return static_cast<int>(std::lround(length / CellSize));
}

int Levels(float height)
{
    return static_cast<int>(std::lround(height / CellHeight));
}

int CellsIn(float area)
{
    return static_cast<int>(area / (CellSize * CellSize));
}

/// The stretch of a cell's column that a solid fills.
struct Column {
    float bottom;
    float top;
    float topNormalY = 1;
};

// A point is inside the solid if normal · point <= offset for all planes. With x and z fixed, a
// plane that faces up limits the top, one that faces down limits the bottom, and an upright one
// either admits the column or rules it out.
std::optional<Column> ColumnOf(const Polyhedron& solid, float x, float z)
{
    Column column{solid.bounds.min.y, Infinity};
    for (const auto& [normal, offset] : solid.planes) {
        // The reach moves each plane outwards, so that a solid covering only part of a cell still
        // fills it. A wall face at x = 1 leaves out the cell centred at 1.05, since 1 + 0.049 -
        // 1.05 is below zero.
        const float room = offset + (std::abs(normal.x) + std::abs(normal.z)) * CellReach - normal.x * x - normal.z * z;
        if (normal.y < -Upright) {
            column.bottom = std::max(column.bottom, room / normal.y);
        } else if (normal.y <= Upright) {
            if (room < 0)
                return std::nullopt;
        } else if (room / normal.y < column.top) {
            column.top = room / normal.y;
            column.topNormalY = normal.y;
        }
    }
    // A slope moved outwards can rise above the solid's real top, so the bounds cap it. The
    // tolerance keeps a solid without thickness from being lost to rounding.
    column.top = std::min(column.top, solid.bounds.max.y);
    return column.bottom <= column.top + Upright ? std::optional(column) : std::nullopt;
}

// Filling whole columns, where Recast would draw the faces only, leaves no floor inside a tall solid.
void Fill(rcContext& context, rcHeightfield& field, const Polyhedron& solid, float leastNormalY)
{
    // Clamping comes before the cast, as a far coordinate would not fit an int. The results -1 and
    // count mean outside, and a solid wholly beyond either side then gives an empty range.
    const auto cellOf = [&](float coordinate, int axis, int count) {
        return static_cast<int>(
            std::clamp(std::floor((coordinate - field.bmin[axis]) / CellSize), -1.0f, 1.0f * count));
    };
    const int firstX = std::max(0, cellOf(solid.bounds.min.x, 0, field.width));
    const int lastX = std::min(field.width - 1, cellOf(solid.bounds.max.x, 0, field.width));
    const int firstZ = std::max(0, cellOf(solid.bounds.min.z, 2, field.height));
    const int lastZ = std::min(field.height - 1, cellOf(solid.bounds.max.z, 2, field.height));
    const float floor = field.bmin[1];
    const float ceiling = field.bmax[1];

    for (int z = firstZ; z <= lastZ; ++z) {
        for (int x = firstX; x <= lastX; ++x) {
            const auto column =
                ColumnOf(solid, field.bmin[0] + (x + 0.5f) * CellSize, field.bmin[2] + (z + 0.5f) * CellSize);
            if (!column || column->top <= floor || column->bottom >= ceiling)
                continue;
            // A span is at least one level thick, and a thin solid is thickened downwards so that
            // its surface stays put. A sheet from 0.5 to 0.51 above the region's floor has both
            // ends at level 20 and becomes 19 to 20.
            const int top = std::max(1, Levels(std::min(column->top, ceiling) - floor));
            const int bottom = std::min(top - 1, Levels(std::max(column->bottom, floor) - floor));
            // A slope limit of 45 degrees asks for a normal of at least 0.71 upwards. A top cut
            // off by the region's ceiling is no floor, because the solid goes on above it.
            const bool isFloor = column->topNormalY >= leastNormalY && column->top < ceiling;
            // The last argument lets a merged span stay walkable if the two tops differ by no more
            // than one level.
            Check(rcAddSpan(&context, field, x, z, bottom, top, isFloor ? RC_WALKABLE_AREA : RC_NULL_AREA, 1));
        }
    }
}

Owned<rcCompactHeightfield> FindFloors(rcContext& context, std::span<const Polyhedron> solids, const Bounds& region,
                                       const WalkerSize& walker)
{
    const int height = Levels(walker.height);
    const int climb = Levels(walker.stepHeight);

    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    Check(rcCreateHeightfield(&context, *field, Cells(region.Size().x), Cells(region.Size().z), &region.min.x,
                              &region.max.x, CellSize, CellHeight));
    for (const Polyhedron& solid : solids)
        Fill(context, *field, solid, std::cos(Radians(walker.slopeLimit)));
    // This makes low obstacles walkable if they can be stepped onto from a floor. The headroom
    // filter has to follow, so that it can also strike out those with too little space above.
    rcFilterLowHangingWalkableObstacles(&context, climb, *field);
    rcFilterWalkableLowHeightSpans(&context, height, *field);

    Owned<rcCompactHeightfield> floors(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Check(rcBuildCompactHeightfield(&context, height, climb, *field, *floors));
    // Shrinking the floors by the radius lets the walker be treated as a point from here on. It
    // comes before the regions, so that passages too narrow for the walker do not join them.
    Check(rcErodeWalkableArea(&context, Cells(walker.radius), *floors));
    Check(rcBuildDistanceField(&context, *floors));
    // The areas become about 250 and 600 cells. Regions are grown from the distance field, which
    // must exist by now.
    Check(rcBuildRegions(&context, *floors, 0, CellsIn(SmallestIslandArea), CellsIn(MergedRegionArea)));
    return floors;
}

std::shared_ptr<dtNavMesh> Pack(rcPolyMesh& polygons, rcPolyMeshDetail& heights, const WalkerSize& walker)
{
    // Recast leaves the flags at zero, and Detour's query filter passes no polygon without a flag.
    std::fill_n(polygons.flags, polygons.npolys, 1);
    // Recast lifts the height samples by one level, which would make walkers hover.
    for (int i = 0; i < heights.nverts; ++i)
        heights.verts[3 * i + 1] -= CellHeight;

    dtNavMeshCreateParams tile{};
    tile.verts = polygons.verts;
    tile.vertCount = polygons.nverts;
    tile.polys = polygons.polys;
    tile.polyAreas = polygons.areas;
    tile.polyFlags = polygons.flags;
    tile.polyCount = polygons.npolys;
    tile.nvp = polygons.nvp;
    tile.detailMeshes = heights.meshes;
    tile.detailVerts = heights.verts;
    tile.detailVertsCount = heights.nverts;
    tile.detailTris = heights.tris;
    tile.detailTriCount = heights.ntris;
    tile.walkableHeight = walker.height;
    tile.walkableRadius = walker.radius;
    tile.walkableClimb = walker.stepHeight;
    std::copy_n(polygons.bmin, 3, tile.bmin);
    std::copy_n(polygons.bmax, 3, tile.bmax);
    tile.cs = CellSize;
    tile.ch = CellHeight;
    tile.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    Check(dtCreateNavMeshData(&tile, &data, &size));
    std::shared_ptr<dtNavMesh> mesh(dtAllocNavMesh(), dtFreeNavMesh);
    // The mesh takes over the data only if init succeeds. After a failure it still belongs to this
    // function.
    if (dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        Check(false);
    }
    return mesh;
}

} // namespace

std::shared_ptr<dtNavMesh> BakeMesh(std::span<const Polyhedron> solids, const Bounds& region, const WalkerSize& walker)
{
    rcContext context(false);
    const auto floors = FindFloors(context, solids, region, walker);

    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    Check(rcBuildContours(&context, *floors, OutlineErrorCells, Cells(LongestEdge), *outlines));
    // Having no floor is a valid result, not a failure. Going on would end in an exception, as
    // Detour cannot build a mesh without vertices.
    if (outlines->nconts == 0)
        return nullptr;

    const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    Check(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons));
    const Owned<rcPolyMeshDetail> heights(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    Check(rcBuildPolyMeshDetail(&context, *polygons, *floors, HeightSampleSpacing, HeightError, *heights));
    // Pack changes both meshes in place, and Detour's data is a copy, so the Recast objects can go
    // on return.
    return Pack(*polygons, *heights, walker);
}

} // namespace Engine
