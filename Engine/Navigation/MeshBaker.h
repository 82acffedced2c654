#pragma once

#include "Engine/Core/Math.h"

#include <memory>
#include <span>

class dtNavMesh;

namespace Engine {

struct Polyhedron;

/// Who the mesh is for.
struct WalkerSize {
    float radius = 0.3f;
    float height = 1.7f;
    float stepHeight = 0.3f;
    float slopeLimit = 45;
};

/// Finds where a walker can stand among the solids inside `region`. Gives nothing when that is nowhere.
std::shared_ptr<dtNavMesh> BakeMesh(std::span<const Polyhedron> solids, const Bounds& region, const WalkerSize& walker);

} // namespace Engine
