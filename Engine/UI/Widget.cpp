/*
 * Gives widgets their shared behaviour: pointer events keep a count of presses, a click becomes a
 * sound and a call of Use, and drawing picks a look from that state. Style changes the node's tint
 * and transform, and DrawOver adds the focus ring on top. Hover and focus are not stored here but
 * asked of UiSystem.
 */
#include "Engine/UI/Widget.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/UI/Anchor.h"
#include "Engine/UI/UiNode.h"
#include "Engine/UI/UiSystem.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr Color Lit{1.14f, 1.14f, 1.14f};
constexpr Color Pressed{0.86f, 0.86f, 0.86f};
constexpr Color Greyed{0.8f, 0.8f, 0.8f, 0.55f};
constexpr float PressedScale = 0.96f;
constexpr Color RingColor{1, 0.66f, 0.1f};
constexpr float RingWidth = 4;
constexpr float RingGap = 6;
constexpr float RingRadius = 20;

} // namespace

void Widget::Describe(Fields& fields)
{
    fields.Optional("interactable", interactable)
        .Optional("navigable", navigable)
        .Optional("feedback", feedback)
        .Optional("clickSound", clickSound)
        .Callable("SetInteractable", this, &Widget::SetInteractable);
}

bool Widget::IsInteractable() const
{
    return interactable && UiNode::Of(Object()).interactable;
}

void Widget::OnPointerDown(const PointerEvent&)
{
    ++_presses;
}

void Widget::OnPointerUp(const PointerEvent&)
{
    // Presses are counted because two fingers may hold one widget: when one lifts, 2 becomes 1 and
    // it still looks pressed. The floor at 0 absorbs a release whose press was not counted.
    _presses = std::max(0, _presses - 1);
}

void Widget::OnPointerClick(const PointerEvent&)
{
    if (!IsInteractable())
        return;
    if (clickSound)
        UiSystem::Current().PlaySound(clickSound);
    Use();
}

void Widget::Style(UiNode& node) const
{
    if (!feedback)
        return;
    const UiSystem& ui = UiSystem::Current();
    // The first case that holds wins: a disabled widget shows neither press nor light, and a
    // sunken one is not lit as well.
    if (!interactable || !node.interactable) {
        // A slider that only shows a value is not out of order.
        node.tint = SinksWhenPressed() ? node.tint * Greyed : node.tint;
    } else if (IsPressed() && SinksWhenPressed()) {
        node.tint = node.tint * Pressed;
        // Shrinks about the centre. With the centre at x = 100, the origin moves to where 4 was
        // and the scaled axis adds 96, so the centre stays at 100. This must precede the scaling,
        // as it needs the full-length axes.
        node.transform.origin = node.transform(node.area.Center() * (1 - PressedScale));
        node.transform.right *= PressedScale;
        node.transform.up *= PressedScale;
    } else if (ui.Hovered() == this || ui.Focused() == this) {
        node.tint = node.tint * Lit;
    }
}

void Widget::DrawOver(DrawList& list, const UiNode& node)
{
    // A negative inset widens the area, so the ring sits outside the widget. It takes the tint's
    // alpha to fade along with it.
    if (feedback && UiSystem::Current().Focused() == this)
        list.AddBorder(Inset(node.area, Vec4(-RingGap)), RingColor.WithAlpha(node.tint.a), RingWidth, RingRadius);
}

} // namespace Engine
