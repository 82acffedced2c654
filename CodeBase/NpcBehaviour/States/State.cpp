/*
 * Gives the states their common ways to speak, stop a clip and start a walk, passing each on to
 * the context's services.
 */
#include "CodeBase/NpcBehaviour/States/State.h"

#include "CodeBase/Messages/MessageSender.h"
#include "CodeBase/Npc/NpcAnimator.h"
#include "CodeBase/Utility/Extensions/ListExtension.h"

namespace CodeBase::NpcBehaviour::States {

void State::Say(const Engine::LocalizedString& phrase) const
{
    // An empty phrase is skipped, so callers may pass one on unchecked.
    if (phrase)
        _context.MessageSender.SaySinglePhrase(phrase);
}

void State::SayOneOf(const std::vector<Engine::LocalizedString>& phrases) const
{
    // There is nothing to draw from an empty list.
    if (!phrases.empty())
        Say(Utility::ListExtension::RandomItem(phrases));
}

void State::StopClip() const
{
    _context.NpcProxy.NpcAnimator().StopPlayingGenericClip();
}

void State::WalkTo(Engine::Vec3 point) const
{
    // The movement helper is reset before each new walk, whereas the pursuit changes its
    // destination without a reset.
    _context.MovementHelper.Reset();
    _context.MovementHelper.SetDestination(point);
}

} // namespace CodeBase::NpcBehaviour::States
