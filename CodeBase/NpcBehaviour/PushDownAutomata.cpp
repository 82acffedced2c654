/*
 * Runs one NPC as a stack of states in which only the top one is updated. Starting over empties
 * the stack, puts agent, animation and detector back to their defaults and pushes MainState.
 * Spotting the player or an anomaly then pushes a state on top, and popping it resumes the one
 * below. Two flags steer this: an inactive automaton skips its updates, and a busy one takes on
 * neither a pursuit nor an anomaly and does not start over on its timer.
 */
#include "CodeBase/NpcBehaviour/PushDownAutomata.h"

#include "CodeBase/Npc/NpcAnimator.h"
#include "CodeBase/Npc/NpcPointOfInterest.h"
#include "CodeBase/NpcBehaviour/Components/AnomalyDetector.h"
#include "CodeBase/NpcBehaviour/Components/PlayerDetector.h"
#include "CodeBase/NpcBehaviour/States/AnomalyCheckState.h"
#include "CodeBase/NpcBehaviour/States/MainState.h"
#include "CodeBase/NpcBehaviour/States/PursuitState.h"
#include "CodeBase/NpcBehaviour/States/WorkState.h"
#include "CodeBase/PlayerTask/PlayerTaskHandler.h"
#include "CodeBase/Utility/Extensions/VectorExtensions.h"
#include "Engine/Cameras/VirtualCamera.h"
#include "Engine/Navigation/NavigationAgent.h"

namespace CodeBase::NpcBehaviour {
namespace {

// Gives false for null, so an empty stack does not count as everyday life.
bool IsEverydayLife(const States::State* state)
{
    return dynamic_cast<const States::MainState*>(state) || dynamic_cast<const States::WorkState*>(state);
}

} // namespace

PushDownAutomata::PushDownAutomata(NpcBehaviour::Context context) : _context(std::move(context))
{
    _context.AnomalyDetector.OnAnomalyTriggered.Subscribe(this, &PushDownAutomata::AnomalyTriggered);
    _context.AnomalyDetector.Construct(_context.DifficultyConfig);
}

bool PushDownAutomata::IsPlayerOnTask() const
{
    return _context.PlayerTaskHandler.IsPlayerPerformsTask();
}

void PushDownAutomata::Push(std::shared_ptr<States::State> state)
{
    InterruptWork();
    // Passive bots take only MainState and WorkState; any other state is dropped before it is
    // entered.
    if (!state || (_context.DifficultyConfig.PassiveBots() && !IsEverydayLife(state.get())))
        return;
    // Stacked before Enter, so that a state pushed from inside Enter lands above this one.
    StateStack.push_back(state);
    state->Enter();
}

void PushDownAutomata::Pop()
{
    if (StateStack.empty())
        return;
    // Leaving work raises a designer event, which may push the next state.
    const auto state = std::move(StateStack.back());
    StateStack.pop_back();
    // The state uncovered below is not entered again; it just receives the next update.
    state->Exit();
}

void PushDownAutomata::Reset()
{
    StartOver(false);
}

void PushDownAutomata::Update(float deltaTime)
{
    if (!_isActive)
        return;

    _delayToAdditionalAction -= deltaTime;
    // The delay goes on falling while the NPC is busy. If it ran out meanwhile, the NPC starts
    // over in the first update after it is free.
    if (_delayToAdditionalAction <= 0 && !_isBusy) {
        StartOver(true);
        return;
    }

    // A state may pop itself or reset the stack from inside Update, so hold it until the call returns.
    if (const auto state = StateStack.empty() ? nullptr : StateStack.back())
        state->Update(deltaTime);

    if (!_isBusy && _context.PlayerDetector.IsPlayerSpotted() && !IsPlayerOnTask())
        Push<States::PursuitState>();
}

void PushDownAutomata::ResetAnimation()
{
    _context.NpcProxy.NpcAnimator().StopPlayingGenericClip();
    _context.CaughtCamera.SetEnabled(false);
}

void PushDownAutomata::DisablePlayerDetector()
{
    _context.PlayerDetector.Activate(false);
}

void PushDownAutomata::ResetInternal()
{
    ResetAnimation();
    Engine::NavigationAgent& agent = _context.NpcProxy.Agent();
    agent.SetSpeed(_context.DifficultyConfig.NpcWalkSpeed());
    // An NPC that is frozen right after this would otherwise glide on to its old destination.
    agent.ClearPath();
    _context.NpcProxy.NpcAnimator().UpdateLocomotionWeight({});
    _context.PlayerDetector.Activate(true);
    // Clearing both flags is what lets a reset also wake a frozen or busy NPC.
    _isBusy = false;
    _isActive = true;
    // Must precede the clearing, which calls no Exit: the point of interest would otherwise never
    // hear that its work ended.
    InterruptWork();
    StateStack.clear();
}

void PushDownAutomata::StartOver(bool needAdditionalAction)
{
    ResetInternal();
    // Without a main point the delay is infinite and no subtraction can use it up, so the timer
    // never restarts this NPC.
    const Npc::NpcPointOfInterest* mainPoint = _context.NpcProxy.MainPoint();
    _delayToAdditionalAction =
        mainPoint ? Utility::VectorExtensions::RandomInRange(mainPoint->Duration()) : Engine::Infinity;
    Push<States::MainState>(needAdditionalAction);
}

void PushDownAutomata::InterruptWork()
{
    if (const auto* work = dynamic_cast<const States::WorkState*>(CurrentState()))
        work->PointOfInterest().EndWork();
}

void PushDownAutomata::AnomalyTriggered(Anomaly::AnomalyTrigger& trigger)
{
    // Anomalies are ignored during a pursuit or a check, so these are not interrupted by one.
    if (_context.DifficultyConfig.BotReactsTriggers() && !_isBusy && IsEverydayLife(CurrentState()))
        Push<States::AnomalyCheckState>(trigger);
}

} // namespace CodeBase::NpcBehaviour
