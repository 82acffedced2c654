#pragma once

#include "Engine/Core/Math.h"

#include <functional>
#include <vector>

namespace Tests {

/// The navigation mesh as a grid of tiles. Unlike the mesh's own paths, a way across it can have a price for every
/// step, and so go round an open door or behind somebody's back.
class FloorPlan {
public:
    static constexpr float TileSize = 0.25f;

    struct Search {
        /// Steers the search: no goal lies further than `radius` from `near`.
        Engine::Vec3 near{};
        float radius = Engine::Infinity;
        /// Both take a place and the metres walked to it.
        std::function<bool(Engine::Vec3, float)> isGoal;
        /// The detour that is worth making to avoid the place; infinite if it must be avoided.
        std::function<float(Engine::Vec3, float)> toll;
    };

    /// Covers all that can be walked to from that point.
    explicit FloorPlan(Engine::Vec3 start);

    /// Lets a way go from one point to the other, or back, in a single step.
    void AddLeap(Engine::Vec3 one, Engine::Vec3 other);

    /// The cheapest way to a goal, tile by tile. Empty if there is none.
    std::vector<Engine::Vec3> FindWay(Engine::Vec3 from, const Search& search) const;

private:
    struct Tile {
        Engine::Vec3 place;
        std::vector<std::size_t> neighbours;
    };

    std::size_t Nearest(Engine::Vec3 point) const;

    std::vector<Tile> _tiles;
};

} // namespace Tests
