/*
 * Turns pointer events into presses, drags, releases and clicks on the objects that listen.
 * `Press` fills the pointer's grip with the nearest press and drag listeners, and `Move` and
 * `Release` work from that grip wherever the pointer goes. Panels are asked before the scene.
 */
#include "Engine/UI/PointerRouter.h"

#include "Engine/UI/PointerDispatch.h"
#include "Engine/UI/SceneRay.h"
#include "Engine/UI/ScreenRoot.h"
#include "Engine/UI/ScreenStack.h"

namespace Engine {
namespace {

/// In UI units. No finger holds quite still, and a tap on a tile must not turn into scrolling.
constexpr float DragThreshold = 12;

SceneObject* Nearest(SceneObject* object, bool (*listens)(const SceneObject&))
{
    // The climb ends at a `UiRoot`, so a panel does not pass events on to the object above its
    // root.
    while (object && !listens(*object))
        object = object->Get<UiRoot>() ? nullptr : object->Parent();
    return object;
}

} // namespace

void PointerRouter::Route(const PointerEvent& event)
{
    switch (event.phase) {
    case PointerEvent::Phase::Down:
        return Press(event);
    case PointerEvent::Phase::Move:
        return Move(event);
    case PointerEvent::Phase::Up:
    case PointerEvent::Phase::Cancel:
        return Release(event);
    }
}

void PointerRouter::CancelAll()
{
    // Pointers that press nothing drop out of `Release` early, so there is no need to ask which
    // are down.
    for (int pointer = MousePointer; pointer < TouchSlots; ++pointer)
        Release({PointerEvent::Phase::Cancel, pointer, GripOf(pointer).start});
}

SceneObject* PointerRouter::ObjectAt(Vec2 point) const
{
    SceneObject* inPanel = _screens.ObjectAt(point);
    return inPanel ? inPanel : SceneObjectAt(point);
}

void PointerRouter::Press(const PointerEvent& event)
{
    SceneObject* touched = ObjectAt(event.position);
    Grip& grip = GripOf(event.pointer);
    grip = {Nearest(touched, ListensToPresses), Nearest(touched, Listens<IDragListener>), event.position};
    Dispatch(grip.pressed, &IPressListener::OnPointerDown, event);
}

void PointerRouter::Move(const PointerEvent& event)
{
    Grip& grip = GripOf(event.pointer);
    if (!grip.dragged)
        return;
    if (grip.pressed && grip.pressed != grip.dragged) {
        // At 2 pixels per unit the pointer must get 24 pixels away from where it started.
        if (glm::distance(event.position, grip.start) < DragThreshold * ScreenRoot::PixelsPerUnit())
            return;
        // The drag has won: the pressed object gets its release now, and the emptied `pressed`
        // keeps `Release` from sending another or a click.
        Dispatch(std::exchange(grip.pressed, nullptr), &IReleaseListener::OnPointerUp, event);
    }
    Dispatch(grip.dragged, &IDragListener::OnPointerDrag, event);
}

void PointerRouter::Release(const PointerEvent& event)
{
    // The grip is emptied before a listener runs, so one that calls `CancelAll` cannot cause a
    // second release.
    const Ref<SceneObject> pressed = std::exchange(GripOf(event.pointer), {}).pressed;
    if (!pressed)
        return;
    // Decided before the release goes out, since a listener may change what lies under the
    // pointer.
    const bool isClick =
        event.phase == PointerEvent::Phase::Up && pressed == Nearest(ObjectAt(event.position), ListensToPresses);
    Dispatch(pressed, &IReleaseListener::OnPointerUp, event);
    if (isClick)
        Dispatch(pressed, &IClickListener::OnPointerClick, event);
}

} // namespace Engine
