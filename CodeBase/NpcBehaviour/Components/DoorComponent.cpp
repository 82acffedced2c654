/*
 * Opens and closes a door by toggling a tween, with a sound for each direction. SetOpen keeps the
 * flag and the tween in step by refusing a change while the door moves. CloseDelayed shuts the
 * door after a pause, but waits as long as an NPC stands within its swing.
 */
#include "CodeBase/NpcBehaviour/Components/DoorComponent.h"

#include "CodeBase/Interactive/InteractiveObject.h"
#include "CodeBase/Tweens/TweenComponent.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace CodeBase::NpcBehaviour::Components {
namespace {

constexpr float SoundRange = 100;
constexpr char NpcLayer[] = "Npc";
constexpr float SwingReach = 1.2f;
constexpr float RetrySeconds = 0.25f;

} // namespace

void DoorComponent::Describe(Engine::Fields& fields)
{
    fields.Required("doorTween", doorTween, Engine::Sibling)
        .Required("interactiveObject", interactiveObject, Engine::Sibling)
        .Optional("open", open)
        .Optional("close", close)
        .Optional("audioSource", audioSource, Engine::Sibling)
        .Callable("Open", this, &DoorComponent::Open)
        .Callable("Close", this, &DoorComponent::Close)
        .Callable("Interact", this, &DoorComponent::Interact);
}

void DoorComponent::OnCreate()
{
    interactiveObject->OnInteracted.Subscribe(this, &DoorComponent::Interact);
    // A door without an audio source gets one of its own, positional and with a range of 100, so
    // SetOpen can play its sounds.
    if (!audioSource) {
        audioSource = Object().Add<Engine::AudioSource>();
        audioSource->MakePositional(SoundRange);
    }
}

Engine::Task<> DoorComponent::CloseDelayed(float delay)
{
    co_await Engine::Seconds(delay);
    // With a delay of 3, the first look comes after 3 seconds and the next ones 0.25 seconds
    // apart. The loop also ends once the door has been closed by other means.
    while (_isOpen && IsNpcInTheWay())
        co_await Engine::Seconds(RetrySeconds);
    Close();
}

bool DoorComponent::IsMoving() const
{
    return doorTween->IsAnimated();
}

void DoorComponent::SetOpen(bool isOpen)
{
    // The tween would ignore the toggle, and the flag would be at odds with the pose from then on.
    if (isOpen == _isOpen || IsMoving())
        return;
    if (audioSource)
        audioSource->PlayOneShot(isOpen ? open : close);
    // The tween only toggles and is not told a direction, so _isOpen must change exactly when
    // Interact is called.
    _isOpen = isOpen;
    doorTween->Interact();
}

bool DoorComponent::IsNpcInTheWay() const
{
    const Engine::Vec3 hinge = doorTween->Target().Position();
    // The box reaches to both sides of the hinge, whichever way the door swings, but only upwards
    // from it: a hinge at (5, 0, 3) gives (3.8, 0, 1.8) to (6.2, 1.2, 4.2).
    const Engine::Bounds swing{hinge - Engine::Vec3(SwingReach, 0, SwingReach), hinge + SwingReach};
    std::vector<const Engine::Solid*> npcs;
    // The search is limited to the NPC layer, so a player on another layer does not hold the door
    // open.
    Engine::PhysicsWorld::Current().FindSolids(swing, Engine::LayerMask::Named(NpcLayer), npcs);
    return !npcs.empty();
}

} // namespace CodeBase::NpcBehaviour::Components
