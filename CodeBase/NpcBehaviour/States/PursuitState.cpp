/*
 * Chases the player's real position, seen or not, until the lost delay runs out or the player is
 * within reach. Each update tests for loss first, then for a catch, and otherwise moves the
 * destination. Both outcomes are pushed on top, so the pursuit can be resumed from the search.
 */
#include "CodeBase/NpcBehaviour/States/PursuitState.h"

#include "CodeBase/Npc/Sight.h"
#include "CodeBase/NpcBehaviour/Components/PlayerDetector.h"
#include "CodeBase/NpcBehaviour/States/CaughtPlayerState.h"
#include "CodeBase/NpcBehaviour/States/PursuitLostPlayerState.h"
#include "Engine/Navigation/NavigationAgent.h"

namespace CodeBase::NpcBehaviour::States {
namespace {

constexpr float Reach = 1.5f;

} // namespace

void PursuitState::Enter()
{
    // Stays set through the search that may follow, which clears it on giving up.
    Pda.SetIsBusy(true);
    StopClip();
    Say(Phrases().SpottedPlayer());
    Agent().SetSpeed(_context.DifficultyConfig.NpcSprintSpeed());
}

void PursuitState::Update(float deltaTime)
{
    const Engine::Vec3 player = _player.Position();
    if (HasLostPlayer(deltaTime)) {
        // This is where the player is at the moment of giving up, not where they were last seen.
        Pda.Push<PursuitLostPlayerState>(player);
    } else if (CanCatch(player)) {
        Pda.Push<CaughtPlayerState>();
    } else {
        // For the doors and the animation; a pursuer never arrives.
        _context.MovementHelper.IsMoving(deltaTime);
        // Set anew in each update, because the player moves.
        _context.MovementHelper.SetDestination(player);
    }
}

void PursuitState::Exit()
{
    // Not run when the search is pushed on top, so the NPC searches at sprint speed.
    Agent().SetSpeed(_context.DifficultyConfig.NpcWalkSpeed());
}

bool PursuitState::HasLostPlayer(float deltaTime)
{
    const bool isSeen = _playerObserver.IsPlayerSpotted();
    _lostDelay -= deltaTime;
    // With a delay of 3, a sighting refills the timer to 3, and the player is lost once 3 seconds
    // pass unseen. The timer starts at 0, so a pursuit whose first update does not see the player
    // is lost at once.
    const bool isLost = !isSeen && _lostDelay <= 0;
    // Refilled on loss too, so that a pursuit resumed after the search has the full delay again.
    if (isSeen || isLost)
        _lostDelay = _context.DifficultyConfig.PlayerLostDelay();
    return isLost;
}

bool PursuitState::CanCatch(Engine::Vec3 player) const
{
    const Engine::Vec3 head = _context.NpcProxy.Head().Position();
    // The agent's way, the straight line from the head and a clear ray must all agree; the ray is
    // cast only if both distances are short enough.
    return Agent().RemainingDistance() < Reach && glm::distance(head, player) <= Reach &&
           Npc::RayReachesPlayer(head, player, Engine::Infinity, _playerObserver.Mask());
}

} // namespace CodeBase::NpcBehaviour::States
