/*
 * Finds a rectangle in three steps: anchors and margins give a space, the size and the elements'
 * wishes an extent, and the pivot and position put that extent into the space. A slot set by the
 * parent's layout replaces the result. Questions about the present layout go through UiNode::Of,
 * which comes back to PlaceIn.
 */
#include "Engine/UI/UiRect.h"

#include "Engine/UI/UiElement.h"
#include "Engine/UI/UiNode.h"

namespace Engine {

void UiRect::Describe(Fields& fields)
{
    std::optional<Anchor> anchor;
    fields.Optional("anchor", anchor);
    // Goes first, so that the fields read below can override the preset. A size without an anchor
    // means Center.
    if (anchor || fields.Take("size"))
        AnchorAt(anchor.value_or(Anchor::Center));
    fields.Optional("anchorMin", anchorMin)
        .Optional("anchorMax", anchorMax)
        .Optional("pivot", pivot)
        .Optional("position", position)
        .Optional("size", size)
        .Optional("margins", margins);
}

void UiRect::SetAnchors(Vec2 min, Vec2 max)
{
    anchorMin = min;
    anchorMax = max;
}

void UiRect::AnchorAt(Anchor anchor)
{
    const Rect span = SpanOf(anchor);
    SetAnchors(span.min, span.max);
    pivot = span.Center();
}

Vec2 UiRect::Size() const
{
    return UiNode::Of(Object()).area.Size();
}

Rect UiRect::ScreenRect() const
{
    return UiNode::Of(Object()).ScreenRect();
}

bool UiRect::ContainsScreenPoint(Vec2 point) const
{
    return UiNode::Of(Object()).Contains(point);
}

Vec2 UiRect::ScreenToLocal(Vec2 point) const
{
    return UiNode::Of(Object()).ToLocal(point);
}

Vec2 UiRect::SizeIn(const Rect& parent) const
{
    return Fitted(glm::max(SpaceIn(parent).Size(), 0.0f) + size);
}

Vec2 UiRect::Fitted(Vec2 offered) const
{
    offered = glm::max(offered, 0.0f);
    // Each element is offered what the one before it answered, so their order on the object
    // counts.
    ForEachElement(Object(), [&](UiElement& element) { offered = element.Measure(offered); });
    return offered;
}

Rect UiRect::SpaceIn(const Rect& parent) const
{
    return Inset({parent.min + parent.Size() * anchorMin, parent.min + parent.Size() * anchorMax}, margins);
}

Rect UiRect::AnchoredIn(const Rect& parent) const
{
    const Rect space = SpaceIn(parent);
    const Vec2 extent = SizeIn(parent);
    // In a space from 0 to 200, an extent of 100 starts at 0, 50 or 100 for a pivot of 0, 0.5 or
    // 1, before the position is added.
    const Vec2 corner = space.min + (space.Size() - extent) * pivot + position;
    return {corner, corner + extent};
}

} // namespace Engine
