#include "CodeBase/NpcBehaviour/States/CaughtPlayerState.h"

#include "CodeBase/Messages/MessageSender.h"
#include "CodeBase/Npc/NpcAnimator.h"
#include "CodeBase/Utility/Extensions/ListExtension.h"
#include "Engine/Cameras/VirtualCamera.h"
#include "Engine/Navigation/NavigationAgent.h"

#include <algorithm>

namespace CodeBase::NpcBehaviour::States {
namespace {

// The line's voice has been loaded by then, so its length is known.
constexpr int FramesToReport = 2;

} // namespace

void CaughtPlayerState::Enter()
{
    Pda.DisablePlayerDetector();
    Agent().SetEnabled(false);
    FacePlayer();
    Say(Phrases().CaughtPlayer());
    _camera.SetEnabled(true);

    const auto clip = _clips.empty() ? nullptr : Utility::ListExtension::RandomItem(_clips);
    _context.NpcProxy.NpcAnimator().UpdateLocomotionWeight({});
    _context.NpcProxy.NpcAnimator().PlayClip(clip);
    Report(clip ? clip->Length() : 0);
}

// The camera hangs in front of the NPC, and only the line to the player is known to be free of walls.
void CaughtPlayerState::FacePlayer()
{
    const Engine::Vec3 toPlayer = _context.PlayerTransform.Position() - Body().Position();
    Body().SetRotation(Engine::Facing({toPlayer.x, 0, toPlayer.z}));
}

Engine::Task<> CaughtPlayerState::Report(float clipSeconds)
{
    co_await Engine::Frames(FramesToReport);
    _context.PlayerCaught(_context.BehaviourComponent, std::max(clipSeconds, _context.MessageSender.AudioDuration()));
}

} // namespace CodeBase::NpcBehaviour::States
