#pragma once

#include "Engine/Physics/Solid.h"

#include <memory>

struct btDbvt;

namespace Engine {

/// Finds solids by where they are, without looking at the others.
class SolidTree {
public:
    SolidTree();
    ~SolidTree();

    /// Adds the solid, or follows it to its new place.
    void Update(Solid& solid);
    void Remove(Solid& solid);

    /// Adds the solids whose boxes touch the region.
    void Collect(const Bounds& region, std::vector<const Solid*>& found) const;
    /// Replaces `nearest` with any hit that is closer than its distance.
    void Cast(const Ray& ray, float radius, RayHit& nearest) const;

private:
    std::unique_ptr<btDbvt> _tree;
    int _rebuildAt = 64;
};

bool Touch(const Bounds& a, const Bounds& b);

} // namespace Engine
