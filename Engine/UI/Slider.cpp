/*
 * Turns presses, drags and key steps into a value between min and max, and shows it through the
 * anchors of the fill and the handle. All three go through SetValue, which clamps and then
 * notifies. Creation and SetRange take the silent way.
 */
#include "Engine/UI/Slider.h"

#include "Engine/UI/UiNode.h"
#include "Engine/UI/UiRect.h"

namespace Engine {
namespace {

constexpr float KeySteps = 20;

} // namespace

void Slider::Describe(Fields& fields)
{
    Widget::Describe(fields);
    fields.Optional("min", min)
        .Optional("max", max)
        .Optional("value", value)
        .Optional("fill", fill)
        .Optional("handle", handle)
        .Rule("max", "must be above min", [this] { return max > min; });
}

void Slider::SetValue(float newValue)
{
    const float previous = value;
    SetValueWithoutNotify(newValue);
    // Compared after clamping, so a push beyond a limit already reached stays silent.
    if (value != previous)
        OnValueChanged(value);
}

void Slider::SetValueWithoutNotify(float newValue)
{
    value = glm::max(min, glm::min(newValue, max));
    // Equal limits would divide by zero; the share is then 0.
    const float share = max > min ? (value - min) / (max - min) : 0;
    if (fill)
        fill->SetAnchors({0, fill->AnchorMin().y}, {share, fill->AnchorMax().y});
    if (handle)
        handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
}

void Slider::SetRange(float lowest, float highest)
{
    min = lowest;
    max = highest;
    SetValueWithoutNotify(value);
}

void Slider::OnPointerDown(const PointerEvent& event)
{
    Widget::OnPointerDown(event);
    OnPointerDrag(event);
}

void Slider::OnPointerDrag(const PointerEvent& event)
{
    const UiNode node = UiNode::Of(Object());
    if (IsInteractable() && node.area.Width() > 0)
        SetValue(Lerp(min, max, (node.ToLocal(event.position).x - node.area.min.x) / node.area.Width()));
}

bool Slider::Nudge(Vec2 direction)
{
    // A range of 0 to 10 moves by 0.5 for a direction of 1.
    SetValue(value + direction.x * (max - min) / KeySteps);
    // True for a sideways step even when the limit swallows it.
    return direction.x != 0;
}

} // namespace Engine
