/*
 * Searches around the place where the pursuit gave up. A sighting pops this state and so resumes
 * the pursuit below it; a search without one ends in a patrol.
 */
#include "CodeBase/NpcBehaviour/States/PursuitLostPlayerState.h"

#include "CodeBase/NpcBehaviour/Components/PlayerDetector.h"
#include "CodeBase/NpcBehaviour/States/PatrolState.h"
#include "Engine/Core/Random.h"
#include "Engine/Navigation/NavigationAgent.h"
#include "Engine/Physics/PhysicsWorld.h"

#include <algorithm>

namespace CodeBase::NpcBehaviour::States {
namespace {

constexpr int SearchMoves = 3;
constexpr float KneeHeight = 0.5f;
constexpr float WallClearance = 0.3f;

} // namespace

PursuitLostPlayerState::PursuitLostPlayerState(PushDownAutomata& pda, Engine::Vec3 lastPlayerPosition)
    : State(pda), _lastPlayerPosition(lastPlayerPosition)
{
}

void PursuitLostPlayerState::Enter()
{
    WalkTo(_lastPlayerPosition);
    _rotationCount = SearchMoves;
}

void PursuitLostPlayerState::Update(float deltaTime)
{
    // Until the path is ready neither a sighting nor an arrival is acted on.
    if (Agent().IsPathPending())
        return;
    if (_context.PlayerDetector.IsPlayerSpotted()) {
        // The pursuit is not entered again, so it relies on the busy flag and the sprint speed
        // still being set.
        Pda.Pop();
        return;
    }
    if (!HasArrived(deltaTime))
        return;

    // The count is tested before it drops: arrivals at 3, 2 and 1 each take a step, and the
    // fourth, at 0, ends the search.
    if (_rotationCount-- > 0) {
        _context.MovementHelper.SetDestination(Body().Position() + SearchStep());
    } else {
        // PursuitState sets this flag and does not clear it, so it has to be released here.
        Pda.SetIsBusy(false);
        Pda.Push<PatrolState>();
    }
}

Engine::Vec3 PursuitLostPlayerState::SearchStep() const
{
    // The draw lies within a circle of radius 1, so a step is level and at most one unit long.
    const Engine::Vec2 draw = Engine::Random::InUnitCircle();
    const Engine::Vec3 step(draw.x, 0, draw.y);

    // A step beyond a wall would become a walk all around it, through locked doors if need be.
    const Engine::Ray ray{Body().Position() + Engine::Axis::Up * KneeHeight, step};
    const auto wall = Engine::PhysicsWorld::Current().CastRay(ray, glm::length(step));
    // A wall 0.5 away shortens the step to 0.2; one at 0.2 would give -0.1, which is raised to 0,
    // so the NPC stays put.
    return wall ? Engine::Normalized(step) * std::max(0.0f, wall->distance - WallClearance) : step;
}

} // namespace CodeBase::NpcBehaviour::States
