/*
 * Turns the navigation mesh into a grid of linked tiles and finds the cheapest way across it. The
 * constructor floods outwards from the start, so only floor connected to it gets tiles; AddLeap
 * can then link tiles that the grid does not. FindWay searches those links with prices supplied by
 * the caller and changes nothing in the plan.
 */
#include "Tests/Playthrough/FloorPlan.h"

#include "Engine/Navigation/NavigationWorld.h"
#include "Tests/Support/TestPlayer.h"

#include <algorithm>
#include <map>
#include <queue>
#include <stdexcept>

namespace Tests {
namespace {

using Engine::Vec3;

constexpr float HighestStep = 0.4f;
constexpr std::size_t Directions = 8;
/// Keeps a way off the walls where there is room.
constexpr float EdgeToll = 0.3f;

/// The floor straight above or below the point, within a step.
std::optional<Vec3> FloorAt(Vec3 point)
{
    constexpr float Tolerance = 0.04f;
    // On a slope the nearest point lies to the side, and each round halves the error.
    for (int round = 0; round < 4; ++round) {
        const auto nearest = Engine::NavigationWorld::Current().Sample(point, HighestStep);
        if (!nearest)
            break;
        // Only the height is corrected. The point keeps its x and z, so tiles stay exactly on the
        // grid.
        point.y = nearest->y;
        if (GroundDistance(*nearest, point) < Tolerance)
            return point;
    }
    return std::nullopt;
}

} // namespace

FloorPlan::FloorPlan(Vec3 start)
{
    // A column of the grid has a tile on each storey.
    std::multimap<std::pair<float, float>, std::size_t> columns;
    // Gives the tile at that point, making it if there is floor. Columns are looked up by exact
    // floats, which works because multiples of 0.25 add up without rounding. Tiles in one column
    // are the same if less than a step apart in height, so floors at 0 and 3 stay separate.
    const auto tileAt = [&](Vec3 point) -> std::optional<std::size_t> {
        for (auto [entry, end] = columns.equal_range({point.x, point.z}); entry != end; ++entry) {
            if (std::abs(_tiles[entry->second].place.y - point.y) < HighestStep)
                return entry->second;
        }
        const auto floor = FloorAt(point);
        if (!floor || std::abs(floor->y - point.y) >= HighestStep)
            return std::nullopt;
        _tiles.push_back({*floor});
        return columns.emplace(std::pair(point.x, point.z), _tiles.size() - 1)->second;
    };

    if (!tileAt(glm::round(start / TileSize) * TileSize))
        throw std::runtime_error("the player does not stand on the navigation mesh");
    // The list is also the queue: tiles added by tileAt are visited later in this same loop. They
    // are addressed by index because adding one may move the whole vector.
    for (std::size_t index = 0; index < _tiles.size(); ++index) {
        for (const float x : {-TileSize, 0.0f, TileSize}) {
            for (const float z : {-TileSize, 0.0f, TileSize}) {
                const auto neighbour = tileAt(_tiles[index].place + Vec3(x, 0, z));
                if (neighbour && neighbour != index)
                    _tiles[index].neighbours.push_back(*neighbour);
            }
        }
    }
}

void FloorPlan::AddLeap(Vec3 one, Vec3 other)
{
    _tiles[Nearest(one)].neighbours.push_back(Nearest(other));
    _tiles[Nearest(other)].neighbours.push_back(Nearest(one));
}

std::vector<Vec3> FloorPlan::FindWay(Vec3 from, const Search& search) const
{
    struct Visit {
        float cost = Engine::Infinity;
        float walked = 0;
        // Asked for once, when the tile is first reached, and then kept, even if a later way there
        // has a different length.
        std::optional<float> toll;
        std::size_t previous = 0;
        bool isSettled = false;
    };
    std::vector<Visit> visits(_tiles.size());
    using Lead = std::pair<float, std::size_t>;
    std::priority_queue<Lead, std::vector<Lead>, std::greater<>> leads;

    const std::size_t start = Nearest(from);
    visits[start].cost = 0;
    for (leads.emplace(0, start); !leads.empty();) {
        std::size_t index = leads.top().second;
        leads.pop();
        Visit& here = visits[index];
        // A tile is queued again whenever a cheaper way to it turns up, so outdated entries are
        // dropped here.
        if (std::exchange(here.isSettled, true))
            continue;

        // Tested when a tile is settled, not when it is first seen, as a cheaper way might still
        // turn up until then.
        if (search.isGoal(_tiles[index].place, here.walked)) {
            std::vector<Vec3> way{_tiles[index].place};
            while (index != start)
                way.push_back(_tiles[index = visits[index].previous].place);
            std::ranges::reverse(way);
            return way;
        }

        for (const std::size_t next : _tiles[index].neighbours) {
            const Tile& tile = _tiles[next];
            Visit& there = visits[next];
            const float step = GroundDistance(_tiles[index].place, tile.place);
            if (!there.toll)
                there.toll =
                    search.toll(tile.place, here.walked + step) + (tile.neighbours.size() < Directions ? EdgeToll : 0);
            // An infinite toll can never be below the present cost, so such a tile is never
            // entered.
            if (const float cost = here.cost + step + *there.toll; cost < there.cost) {
                there.cost = cost;
                there.walked = here.walked + step;
                there.previous = index;
                // Adds the least distance still to go: 5 m from `near` with a radius of 2 adds 3.
                // With the default infinite radius it adds nothing, and the search spreads evenly.
                leads.emplace(cost + std::max(0.0f, GroundDistance(tile.place, search.near) - search.radius), next);
            }
        }
    }
    return {};
}

// Height counts too, which keeps the storeys apart. There is always at least one tile, since the
// constructor throws otherwise.
std::size_t FloorPlan::Nearest(Vec3 point) const
{
    const auto distance = [point](const Tile& tile) { return Engine::LengthSquared(tile.place - point); };
    return static_cast<std::size_t>(std::ranges::min_element(_tiles, {}, distance) - _tiles.begin());
}

} // namespace Tests
