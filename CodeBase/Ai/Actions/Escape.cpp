/*
 * Makes a creature flee. It scores 1 while the sensor reports the player or the timer still runs,
 * and each tick it samples the navigation world one unit further from the player. When nothing is
 * found there, it tries its own four sides. Initialize must run before any scoring, because
 * CalculateUtility reads the sensor stored there.
 */
#include "CodeBase/Ai/Actions/Escape.h"

#include "CodeBase/Ai/Context.h"
#include "CodeBase/Ai/PlayerSensor.h"
#include "Engine/Navigation/NavigationAgent.h"
#include "Engine/Navigation/NavigationWorld.h"

namespace CodeBase::Ai::Actions {
namespace {

using Engine::Vec3;

constexpr float GoalRadius = 2;
constexpr float SideRadius = 1;

std::optional<Vec3> Sample(Vec3 point, float radius)
{
    return Engine::NavigationWorld::Current().Sample(point, radius);
}

/// A point on whichever of the creature's four sides leads furthest from the player.
std::optional<Vec3> WayOutOfCorner(const Context& context, Vec3 player)
{
    const Engine::SceneObject& body = *context.agentTransform;
    std::optional<Vec3> bestSide;
    float furthest = 0;
    for (const Vec3 side : {body.Right(), -body.Right(), body.Forward(), -body.Forward()}) {
        const auto spot = Sample(body.Position() + side, SideRadius);
        // The path check comes last, so it runs only for a spot that beats the best one so far.
        if (spot && glm::distance(*spot, player) > furthest && context.agent->HasCompletePathTo(*spot)) {
            furthest = glm::distance(*spot, player);
            bestSide = side;
        }
    }
    // The winning side is sampled again with the wider radius; with no reachable side the result
    // is empty.
    return bestSide ? Sample(body.Position() + *bestSide, GoalRadius) : std::nullopt;
}

} // namespace

void Escape::Describe(Engine::Fields& fields)
{
    AiAction::Describe(fields);
    fields.Optional("escapeTime", escapeTime).Optional("speed", speed);
}

void Escape::Initialize(const Context& context)
{
    _sensor = context.playerSensor;
}

float Escape::CalculateUtility(const Context&) const
{
    return _sensor->PlayerSpotted() || _escapeTimer > 0 ? 1 : 0;
}

void Escape::Enter(const Context& context)
{
    AiAction::Enter(context);
    _agent->SetSpeed(speed);
    _escapeTimer = escapeTime;
}

void Escape::Execute(const Context& context, float deltaTime)
{
    // Sight refills the timer. With escapeTime 3 and steps of 0.5, six ticks without sight bring
    // it to 0, and the score drops to 0.
    _escapeTimer = _sensor->PlayerSpotted() ? escapeTime : _escapeTimer - deltaTime;
    ShowSpeed();

    const Vec3 player = _sensor->PlayerTransform()->Position();
    const Vec3 position = context.agentTransform->Position();
    auto goal = Sample(position + Engine::Normalized(position - player), GoalRadius);
    if (!goal)
        goal = WayOutOfCorner(context, player);
    // Without a reachable goal no new destination is set this tick.
    if (goal && _agent->HasCompletePathTo(*goal))
        _agent->SetDestination(*goal);
}

} // namespace CodeBase::Ai::Actions
