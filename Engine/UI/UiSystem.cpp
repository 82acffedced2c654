/*
 * Runs the interface for a frame: pointer events first, then key navigation, then the hover and
 * the wheel, and the cancel action last. Each pointer event puts the navigator to rest, and while
 * something has the focus nothing is hovered. Drawing is apart from this and runs when the render
 * system fills its lists.
 */
#include "Engine/UI/UiSystem.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Input/InputDevices.h"
#include "Engine/Platform/AdManager.h"
#include "Engine/Platform/Cursor.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Widget.h"

namespace Engine {
namespace {

constexpr float UnitsPerWheelNotch = 60;

} // namespace

UiSystem::UiSystem()
{
    RenderSystem::Current().OnFillLists.Subscribe(this, [this] { _screens.Draw(RenderSystem::Current().Overlay()); });
}

void UiSystem::Update()
{
    if (Cursor::IsLocked()) {
        _pointers.CancelAll();
        _navigator.Rest();
        _mouse.reset();
        _hovered = nullptr;
        return;
    }
    // Taken before the pointers are routed, so the press that closes the card is still its own.
    const bool underCard = AdManager::Current().IsCardUp();
    RoutePointers();
    _navigator.Update(_actions);
    FollowMouse();
    if (_actions.Canceled())
        (underCard ? OnCardCancel : OnCancel)();
}

void UiSystem::PlaySound(const AssetPtr<AudioClip>& sound)
{
    // Made at the first sound, and kept across scenes so that a change of scene does not take it
    // away.
    if (!_speaker) {
        SceneObject& object = World::Current().Create("UiSounds");
        object.KeepAcrossScenes();
        _speaker = object.Add<AudioSource>();
    }
    _speaker->PlayOneShot(sound);
}

void UiSystem::RoutePointers()
{
    for (const PointerEvent& event : InputDevices::Current().PointerEvents()) {
        // A touch clears the mouse position, so nothing is hovered until the mouse reports again.
        _mouse = event.pointer == MousePointer ? std::optional(event.position) : std::nullopt;
        _hoveredInTree.reset();
        _navigator.Rest();
        _pointers.Route(event);
    }
}

void UiSystem::FollowMouse()
{
    if (!_mouse || Focused()) {
        _hovered = nullptr;
        return;
    }
    const float notches = InputDevices::Current().Scroll().y;
    const std::uint64_t tree = World::Current().TreeVersion();
    // The search is repeated only after a pointer event, a change of the tree or a turn of the
    // wheel; the exchange notes the version either way.
    if (std::exchange(_hoveredInTree, tree) == tree && notches == 0)
        return;

    const SceneObject* object = _screens.ObjectAt(*_mouse);
    _hovered = object ? object->Get<Widget>() : nullptr;
    // One positive notch gives -60 units, which moves the content down.
    if (ScrollView* scrollView = object && notches != 0 ? object->GetInParents<ScrollView>() : nullptr)
        scrollView->ScrollBy(-notches * UnitsPerWheelNotch);
}

} // namespace Engine
