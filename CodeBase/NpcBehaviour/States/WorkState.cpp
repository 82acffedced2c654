/*
 * Puts the NPC in its working pose at a point, counts the time with occasional remarks, and pops
 * itself when the time is up. Enter takes the body away from the navigation agent and Exit gives
 * it back, so the two must stay in step.
 */
#include "CodeBase/NpcBehaviour/States/WorkState.h"

#include "CodeBase/Npc/NpcAnimator.h"
#include "CodeBase/Npc/NpcPointOfInterest.h"
#include "CodeBase/Utility/Extensions/VectorExtensions.h"
#include "Engine/Navigation/NavigationAgent.h"

#include <fmt/core.h>

namespace CodeBase::NpcBehaviour::States {

using Utility::VectorExtensions::RandomInRange;

// Both times are drawn from the point's ranges, so each visit has its own length and its own first
// pause.
WorkState::WorkState(PushDownAutomata& pda, const Npc::NpcPointOfInterest& pointOfInterest)
    : State(pda),
      _pointOfInterest(pointOfInterest),
      _duration(RandomInRange(pointOfInterest.Duration())),
      _delayToPhrase(RandomInRange(pointOfInterest.WorkPhrasesDelay()))
{
}

std::string WorkState::Status() const
{
    // The share of the work done: 15 seconds into 30 shows as 0.5.
    return fmt::format("{} {:.1f}", _pointOfInterest.Object().Name(), _workTime / _duration);
}

void WorkState::Enter()
{
    Body().SetRotation(_pointOfInterest.InteractionPoint().Rotation());
    _context.NpcProxy.NpcAnimator().PlayClip(_pointOfInterest.InteractionClip());
    _pointOfInterest.StartWork();

    // Switched off before the object is placed by hand, so that navigation does not steer it
    // during the work.
    Agent().SetEnabled(false);
    Engine::SceneObject& worker = Agent().Object();
    // The point's own offset is local, to the worker's parent; without one the worker goes to the
    // interaction point in world space.
    if (const auto& position = _pointOfInterest.NpcPosition())
        worker.SetLocalPosition(*position);
    else
        worker.SetPosition(_pointOfInterest.InteractionPoint().Position());
    // Without a rotation of its own, the worker keeps the one it has.
    if (const auto& rotation = _pointOfInterest.NpcRotation())
        worker.SetLocalRotation(Utility::VectorExtensions::Euler(*rotation));
}

void WorkState::Update(float deltaTime)
{
    _workTime += deltaTime;
    Remark(deltaTime);
    // Returns to the state that pushed the work, which goes on with its own update.
    if (_workTime >= _duration)
        Pda.Pop();
}

// Undoes Enter: the clip, the agent and the point's StartWork each have their counterpart here.
void WorkState::Exit()
{
    StopClip();
    Agent().SetEnabled(true);
    _pointOfInterest.EndWork();
}

void WorkState::Remark(float deltaTime)
{
    _speechlessTime += deltaTime;
    // A point without phrases is worked at in silence.
    if (_pointOfInterest.WorkPhrases().empty() || _speechlessTime < _delayToPhrase)
        return;
    _speechlessTime = 0;
    // Drawn again after each remark, so the pauses vary within the point's range.
    _delayToPhrase = RandomInRange(_pointOfInterest.WorkPhrasesDelay());
    SayOneOf(_pointOfInterest.WorkPhrases());
}

} // namespace CodeBase::NpcBehaviour::States
