/*
 * Brings the player to a goal past obstacles and watchers by planning over and over. Go makes a
 * fresh forecast, asks the floor plan for a way and has Follow walk a short piece of it, open a
 * door or vault; Follow returns true only when the end is reached, and anything else leads to a
 * new plan. Places cost more where something stands or somebody looks. With no unseen way, the
 * player retreats into cover or waits, and once pursued or out of patience accepts being seen.
 */
#include "Tests/Playthrough/Walker.h"

#include "CodeBase/Interactive/InteractiveObject.h"
#include "CodeBase/Parkour/ParkourComponent.h"
#include "Engine/Core/Clock.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Tests/Playthrough/Lookout.h"
#include "Tests/Playthrough/Obstacles.h"
#include "Tests/Support/Game.h"

#include <algorithm>

namespace Tests {
namespace {

using CodeBase::Interactive::InteractiveObject;
using Engine::SceneObject;
using Engine::Vec3;

constexpr Vec3 EyeHeight{0, 1.6f, 0};
constexpr float Reach = 1.8f;
/// How near to the end of a way counts as there.
constexpr float Arrival = 0.1f;
constexpr float LookAhead = 0.5f;
constexpr float DriftDegrees = 4;
/// A little under the player's, for the turns.
constexpr float MetresPerSecond = 3;

constexpr float SecondsBetweenPlans = 0.5f;
constexpr float SecondsOfWaiting = 1;
constexpr float SecondsAtTheGoal = 2;
constexpr float SecondsOfCover = 8;
constexpr float DoorSwingSeconds = 0.45f;
/// Every watcher has left every post by then.
constexpr float Patience = 150;
constexpr float SightToll = 4;

/// Whether a tap from anywhere near that place would use the object.
bool IsWithinReach(Vec3 place, const SceneObject& object, Vec3 aimPoint)
{
    constexpr Vec3 Slips[] = {
        {Arrival, 0, Arrival}, {Arrival, 0, -Arrival}, {-Arrival, 0, Arrival}, {-Arrival, 0, -Arrival}};
    // The walk may stop a little off the planned place, so the ray must also hit from four spots
    // around it. It is longer than the reach because such a spot can be farther away. A hit on
    // anything else in between refuses the place.
    return glm::distance(place + EyeHeight, aimPoint) < Reach &&
           std::ranges::all_of(
               Slips,
               [&](Vec3 slip) {
                   const Vec3 eye = place + EyeHeight + slip;
                   const auto hit = Engine::PhysicsWorld::Current().CastRay({eye, aimPoint - eye}, Reach + Arrival);
                   return hit &&
                          hit->collider->Object().GetInParents<InteractiveObject>() == object.Get<InteractiveObject>();
               });
}

} // namespace

Walker::Walker(Game& game) : _game(game), _floorPlan(game.player.Position())
{
    for (const auto& vault : Engine::World::Current().FindAll<CodeBase::Parkour::ParkourComponent>())
        _floorPlan.AddLeap(vault->Object().Find("Front")->Position(), vault->Object().Find("Back")->Position());
}

void Walker::GoTo(Vec3 point)
{
    constexpr float Near = 0.5f;
    Go({point, Near, [=](Vec3 place) { return glm::distance(place, point) < Near; }});
}

void Walker::GoWithinReachOf(const SceneObject& object)
{
    // Taken once for the whole walk, so the object is expected to stay where it is.
    const Vec3 aimPoint = _game.player.AimPoint(object);
    Go({aimPoint, Reach, [&](Vec3 place) { return IsWithinReach(place, object, aimPoint); }});
}

// Walks one short piece and pays no heed to being seen; the caller repeats it. Without a way it
// returns at once and no frame runs.
void Walker::HeadFor(Vec3 point)
{
    constexpr float Near = 1.2f;
    const Obstacles obstacles;
    const auto isGoal = [&](Vec3 place, float) { return glm::distance(place, point) < Near; };
    const auto toll = [&](Vec3 place, float) { return obstacles.TollAt(place); };
    if (const Way way = _floorPlan.FindWay(_game.player.Position(), {point, Near, isGoal, toll}); !way.empty())
        Follow(way);
}

void Walker::Go(const Goal& goal)
{
    const double endOfPatience = Engine::Time::Now() + Patience;
    for (bool isThere = false; !isThere && _game.HasControl();) {
        const Lookout lookout;
        // What is taken stays in the pocket after a catch, so a player who has been seen presses on.
        const bool stealthy = !Lookout::IsPlayerPursued() && Engine::Time::Now() < endOfPatience;
        // A missing way is an error only when being seen is allowed, since otherwise the watchers
        // may just be in the way for now. A retreat of a single place leaves nowhere to walk, so
        // the player stands and waits.
        if (const Way way = WayTo(goal, lookout, stealthy); !way.empty()) {
            isThere = Follow(way);
        } else if (!stealthy) {
            throw std::runtime_error("no way leads there");
        } else if (const Way retreat = WayIntoCover(lookout); retreat.size() > 1) {
            Follow(retreat);
        } else {
            _game.player.SetWalking(false);
            _game.RunFor(SecondsOfWaiting);
        }
    }
    // The loop can also end because control was lost in mid-stride.
    _game.player.SetWalking(false);
}

Walker::Way Walker::WayTo(const Goal& goal, const Lookout& lookout, bool stealthy) const
{
    const Obstacles obstacles;
    // The distance walked tells when the player would be there: 6 metres take 2 seconds, so the
    // place must stay unseen from second 2 to second 4. A place inside an obstacle is no goal,
    // even if it can be crossed.
    const auto isGoal = [&](Vec3 place, float walked) {
        const float seconds = walked / MetresPerSecond;
        return goal.accepts(place) && obstacles.TollAt(place) == 0 &&
               !(stealthy && lookout.WillBeSeen(place, seconds, seconds + SecondsAtTheGoal));
    };
    const auto toll = [&](Vec3 place, float walked) {
        const bool isSeen = lookout.WillBeSeen(place, walked / MetresPerSecond);
        // A seen place is barred to a stealthy player and costs 4 to any other, who still prefers
        // a hidden way of similar length.
        return obstacles.TollAt(place) + (!isSeen ? 0 : stealthy ? Engine::Infinity : SightToll);
    };
    return _floorPlan.FindWay(_game.player.Position(), {goal.near, goal.radius, isGoal, toll});
}

Walker::Way Walker::WayIntoCover(const Lookout& lookout) const
{
    const Obstacles obstacles;
    // Cover must last 8 seconds from the arrival. The way there may cross places in sight, at a
    // price, or a player already in view could not get away.
    const auto isCover = [&](Vec3 place, float walked) {
        const float seconds = walked / MetresPerSecond;
        return !lookout.WillBeSeen(place, seconds, seconds + SecondsOfCover);
    };
    const auto toll = [&](Vec3 place, float walked) {
        return obstacles.TollAt(place) + (lookout.WillBeSeen(place, walked / MetresPerSecond) ? SightToll : 0);
    };
    return _floorPlan.FindWay(_game.player.Position(), {.isGoal = isCover, .toll = toll});
}

bool Walker::Follow(const Way& way)
{
    // Neighbouring places lie close together, so a gap of more than two tiles marks a vault.
    const auto isLeap = [](Vec3 from, Vec3 to) { return GroundDistance(from, to) > 2 * FloorPlan::TileSize; };
    const auto takeOff = std::ranges::adjacent_find(way, isLeap);
    if (takeOff == way.end())
        return Walk(way);
    // Walks up to and including the take-off and vaults only if it was reached. Even then the
    // result is false, so the rest is planned from where the player lands.
    if (Walk({way.begin(), takeOff + 1}))
        VaultTo(takeOff[1]);
    return false;
}

bool Walker::Walk(std::span<const Vec3> way)
{
    // A door that has just been opened changes the tolls, so the way is planned again.
    if (OpenDoorOn(way))
        return false;

    TestPlayer& player = _game.player;
    const double endTime = Engine::Time::Now() + SecondsBetweenPlans;
    for (auto next = way.begin(); Engine::Time::Now() < endTime; _game.Step()) {
        // Aims at a place at least half a metre ahead, which rounds off the corners. The last
        // place is never skipped, and the way must not be empty.
        while (next + 1 != way.end() && GroundDistance(player.Position(), *next) < LookAhead)
            ++next;
        const float remaining = GroundDistance(player.Position(), *next);
        // The final stretch is walked precisely, to within 0.1, as reach was tested for that much
        // error.
        if (next + 1 == way.end() && remaining < LookAhead) {
            player.SetWalking(false);
            return player.WalkTo(*next, Arrival);
        }
        player.TurnTowards({next->x, player.Eye().Position().y, next->z}, DriftDegrees);
        player.SetWalking(true);
    }
    return false;
}

void Walker::VaultTo(Vec3 landing)
{
    _game.player.LookAt(landing + EyeHeight);
    _game.player.Tap();
    // The outcome is dropped because Go checks for control itself before planning on.
    static_cast<void>(_game.RunUntil([this] { return _game.HasControl(); }));
}

bool Walker::OpenDoorOn(std::span<const Vec3> way)
{
    const SceneObject* door = Obstacles().ShutDoorOn(way);
    TestPlayer& player = _game.player;
    // A door still out of reach does not stop the walk; it is tried again with the next plan.
    if (!door || !IsWithinReach(player.Position(), *door, player.AimPoint(*door)))
        return false;
    player.SetWalking(false);
    player.Touch(*door);
    _game.RunFor(DoorSwingSeconds);
    return true;
}

} // namespace Tests
