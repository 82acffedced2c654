/*
 * Moves an object over the navigation mesh as an agent of a Detour crowd. SetDestination only
 * stores a request. Prepare joins the crowd if need be, plans the request and sets what the
 * crowd's update reads, and Follow carries the resulting position back to the object. A negative
 * _slot means that the agent is not in the crowd, and Walker is null then. MeasurePath keeps the
 * remaining length, by which Steer decides whether to walk.
 */
#include "Engine/Navigation/NavigationAgent.h"

#include "Engine/Core/Log.h"
#include "Engine/Navigation/NavigationWorld.h"
#include "Engine/Navigation/PathFinder.h"
#include "Engine/Scene/DebugDrawing.h"

#include <DetourCrowd.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr Color PathColor{1, 0.3f, 1};
constexpr float HighestSpeed = 50;
constexpr float SlowestTurningSpeed = 0.15f;
// The square of a millimetre, since it is compared with a squared length.
constexpr float SamePlaceSquared = 1e-6f;

// An agent only ever approaches its goal, so this much is counted as there.
constexpr float ArrivalTolerance = 0.03f;

constexpr float NeighbourRange = 1.5f;
constexpr float ShortcutRange = 8;

// Two agents can block each other for good in a doorway or over one goal. They then squeeze past each other.
constexpr float BlockedShareOfSpeed = 0.3f;
constexpr float Patience = 0.6f;
constexpr float SqueezeTime = 1.5f;
constexpr float SqueezedRadius = 0.02f;

Vec3 ToVec3(const float* v)
{
    return {v[0], v[1], v[2]};
}

Vec3 Level(Vec3 v)
{
    return {v.x, 0, v.z};
}

} // namespace

void NavigationAgent::SetDestination(Vec3 point)
{
    if (IsRunning())
        _request = point;
}

void NavigationAgent::ClearPath()
{
    _request.reset();
    _destination.reset();
    _goalPolygon = 0;
    _corners.clear();
    _remaining = 0;
    _isPartial = false;
    if (Walker())
        NavigationWorld::Current()._crowd->resetMoveTarget(_slot);
}

bool NavigationAgent::HasCompletePathTo(Vec3 point) const
{
    return NavigationWorld::Current().HasCompletePath(Object().Position(), point);
}

void NavigationAgent::SetSpeed(float value)
{
    speed = std::clamp(value, 0.0f, HighestSpeed);
}

void NavigationAgent::Describe(Fields& fields)
{
    // The radius cannot be set below the squeezed one, so squeezing never makes an agent wider.
    fields.Ranged("speed", speed, 0, HighestSpeed)
        .About("metres a second, the most it walks at; code that drives the agent may set another")
        .Ranged("acceleration", acceleration, 0.1f, 1000)
        .Ranged("turnSpeed", turnSpeed, 0, 10000)
        .Ranged("stoppingDistance", stoppingDistance, 0, 100)
        .Ranged("radius", radius, SqueezedRadius, LargestRadius)
        .Ranged("height", height, 0.1f, 5);
}

void NavigationAgent::OnSwitchedOn()
{
    _corners.reserve(PathFinder::MaxCorners);
    auto& agents = NavigationWorld::Current()._agents;
    agents.push_back(this);
    // The agent stays listed all the same. It has no slot while the crowd is full, but Prepare
    // keeps trying to join.
    if (std::ssize(agents) > NavigationWorld::MaxAgents)
        Log::Warning("{} will not walk: a scene has room for {} agents", Object().Path(), NavigationWorld::MaxAgents);
}

void NavigationAgent::OnSwitchedOff()
{
    // The path must be cleared first. LeaveCrowd would otherwise turn the destination into a new
    // request, and the agent would set off again when switched on.
    ClearPath();
    LeaveCrowd();
    _isHeld = false;
    std::erase(NavigationWorld::Current()._agents, this);
}

void NavigationAgent::OnDrawDebug()
{
    for (std::size_t i = 1; i < _corners.size(); ++i)
        DebugDrawing::Line(_corners[i - 1], _corners[i], PathColor);
}

void NavigationAgent::Prepare(float seconds)
{
    // Something else has moved the object since Follow placed it. The agent leaves the crowd and
    // joins again at the new position, as a corridor from the old one no longer fits.
    if (Walker() && LengthSquared(Object().Position() - _lastPosition) > SamePlaceSquared)
        LeaveCrowd();
    if (!Walker())
        JoinCrowd();

    const auto request = std::exchange(_request, std::nullopt);
    if (dtCrowdAgent* walker = Walker()) {
        if (request)
            Plan(*walker, *request);
        Steer(*walker, seconds);
    }
}

void NavigationAgent::Follow(float seconds)
{
    const dtCrowdAgent* walker = Walker();
    if (!walker)
        return;
    const Vec3 position = ToVec3(walker->npos);
    // Not the crowd's velocity, which stays high while two agents push each other to a standstill.
    _velocity = Level(position - _lastPosition) / seconds;
    if (position != _lastPosition) {
        _lastPosition = position;
        Object().SetPosition(position);
        MeasurePath(*walker);
    }
    // The heading is the crowd's velocity, so an agent that is held up still turns to where it is
    // trying to go.
    Turn(ToVec3(walker->vel), seconds);
}

dtCrowdAgent* NavigationAgent::Walker() const
{
    return _slot < 0 ? nullptr : NavigationWorld::Current()._crowd->getEditableAgent(_slot);
}

void NavigationAgent::JoinCrowd()
{
    NavigationWorld& world = NavigationWorld::Current();
    // Without paths or a spot the agent stays out of the crowd, and the next Prepare tries again.
    const auto spot = world._paths ? world._paths->Below(Object().Position()) : std::nullopt;
    if (!spot)
        return;

    // Speed, radius and flags are left at zero here, because Steer sets them in the same Prepare.
    dtCrowdAgentParams traits{};
    traits.height = height;
    traits.maxAcceleration = acceleration;
    traits.collisionQueryRange = NeighbourRange;
    traits.pathOptimizationRange = ShortcutRange;
    // A full crowd gives -1, which leaves Walker null.
    _slot = world._crowd->addAgent(&spot->position.x, &traits);
    if (dtCrowdAgent* walker = Walker()) {
        // The crowd may have shifted the agent onto the mesh. Object and _lastPosition both take
        // that position, or the next Prepare would see a move and leave again.
        _lastPosition = ToVec3(walker->npos);
        Object().SetPosition(_lastPosition);
    }
}

void NavigationAgent::LeaveCrowd()
{
    if (Walker())
        NavigationWorld::Current()._crowd->removeAgent(_slot);
    _slot = -1;
    // Zero matches no goal, so the next Plan makes a new search for the fresh corridor.
    _goalPolygon = 0;
    _velocity = {};
    // An agent that joins again in the same Prepare thus plans its old destination anew. A newer
    // request takes precedence.
    if (!_request)
        _request = _destination;
}

void NavigationAgent::Plan(dtCrowdAgent& walker, Vec3 destination)
{
    PathFinder& paths = *NavigationWorld::Current()._paths;
    const auto goal = paths.Below(destination);
    if (!goal) {
        ClearPath();
        // Set after ClearPath, which resets it.
        _isPartial = true;
        return;
    }

    // A pursuer renews its destination every frame, and a search is needed only when that enters another polygon.
    // The search is made here, because the crowd's own would take several frames.
    dtPathCorridor& corridor = walker.corridor;
    // A complete corridor that no longer ends in the goal's polygon is searched anew. A partial
    // one ends elsewhere by nature, so it is kept until the goal enters another polygon, or it
    // would be searched every frame.
    if (goal->polygon != _goalPolygon || (!_isPartial && corridor.getLastPoly() != goal->polygon)) {
        const auto route = paths.FindRoute({corridor.getFirstPoly(), ToVec3(walker.npos)}, *goal);
        corridor.setCorridor(&route.end.x, route.polygons.data(), static_cast<int>(route.polygons.size()));
        _isPartial = !route.isComplete;
    } else if (!_isPartial) {
        // Within the same polygon only the end of the corridor moves.
        paths.MoveEnd(corridor, goal->position);
    }
    _destination = destination;
    _goalPolygon = goal->polygon;

    // This tells the crowd that the corridor is a finished path, so it steers along it without a
    // search of its own. The target must agree with the corridor's end, which for a partial route
    // is not the goal.
    walker.targetState = DT_CROWDAGENT_TARGET_VALID;
    walker.targetRef = corridor.getLastPoly();
    std::copy_n(corridor.getTarget(), 3, walker.targetPos);
    MeasurePath(walker);
}

void NavigationAgent::Steer(dtCrowdAgent& walker, float seconds)
{
    // Without a path the remaining length is 0, so the agent stands.
    const bool walks = _remaining > stoppingDistance && !_isHeld;
    const bool hasCompany = walks && walker.nneis > 0;
    // Blocked means advancing in the wanted direction at under 30 percent of the speed: below 0.9
    // for a speed of 3.
    const bool isBlocked =
        hasCompany && glm::dot(_velocity, Normalized(ToVec3(walker.dvel))) < speed * BlockedShareOfSpeed;
    _blockedSeconds = isBlocked ? _blockedSeconds + seconds : 0;
    // The timer is held at its full length while the agent stays blocked, and runs down only once
    // it gets moving.
    _squeezeSeconds = _blockedSeconds > Patience ? SqueezeTime : std::max(0.0f, _squeezeSeconds - seconds);
    const bool squeezes = _squeezeSeconds > 0;

    walker.params.maxSpeed = walks ? speed : 0;
    walker.params.radius = squeezes ? SqueezedRadius : radius;
    walker.params.updateFlags = walks ? DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS : 0;
    // Avoidance costs more than all the rest together, so only those who meet someone pay for it.
    if (hasCompany && !squeezes)
        walker.params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    // A top speed of 0 alone would let it brake no faster than its acceleration allows, and glide
    // past its goal.
    if (!walks)
        std::fill_n(walker.vel, 3, 0.0f);
}

void NavigationAgent::MeasurePath(const dtCrowdAgent& walker)
{
    // An agent that has arrived may still be pushed about, and has no path to measure.
    if (!_destination)
        return;
    const dtPathCorridor& corridor = walker.corridor;
    const auto corners = NavigationWorld::Current()._paths->Straighten(
        ToVec3(walker.npos), ToVec3(corridor.getTarget()),
        {corridor.getPath(), static_cast<std::size_t>(corridor.getPathCount())});
    _corners.assign(corners.begin(), corners.end());

    // Heights are left out: near a step they are only roughly known, and an agent would never get rid of the error.
    _remaining = 0;
    // Corners at (0, 0, 0), (3, 1, 4) and (3, 1, 6) give 5 + 2 = 7.
    for (std::size_t i = 1; i < _corners.size(); ++i)
        _remaining += glm::length(Level(_corners[i] - _corners[i - 1]));
    if (_remaining <= stoppingDistance + ArrivalTolerance) {
        // It has arrived, and stays so when others jostle it.
        const bool wasPartial = _isPartial;
        // The flag outlives the path, so that an agent that stopped at the end of a partial route
        // can still be told from one that reached its goal.
        ClearPath();
        _isPartial = wasPartial;
    }
}

void NavigationAgent::Turn(Vec3 heading, float seconds)
{
    // A heading of almost no length has no direction worth turning to, and a zero one would read
    // as a yaw of 0.
    if (glm::length(heading) < SlowestTurningSpeed)
        return;
    const Vec3 forward = Object().Forward();
    // With x before z, a yaw of 0 faces along +Z and 90 along +X.
    const float yaw = Degrees(std::atan2(forward.x, forward.z));
    const float wanted = Degrees(std::atan2(heading.x, heading.z));
    // At a turnSpeed of 360 and a step of 0.02 seconds, the limit is 7.2 degrees.
    const float turn = MoveTowards(0, SignedAngle(wanted - yaw), turnSpeed * seconds);
    Object().SetRotation(AroundAxis(Axis::Up, yaw + turn));
}

} // namespace Engine
