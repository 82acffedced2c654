/*
 * Scrolls by moving the content's anchored position between 0 and the height that does not fit.
 * Drags and Reveal both end in ScrollBy, which holds that range. The bar is worked out from the
 * same excess.
 */
#include "Engine/UI/ScrollView.h"

#include "Engine/UI/UiNode.h"
#include "Engine/UI/UiRect.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float BarWidth = 6;
constexpr Color BarColor{0.3f, 0.2f, 0.1f, 0.5f};

} // namespace

void ScrollView::Describe(Fields& fields)
{
    fields.Required("content", content);
}

SceneObject& ScrollView::Content() const
{
    return content->Object();
}

void ScrollView::ScrollBy(float units)
{
    const Vec2 position = content->AnchoredPosition();
    const float farthest = Excess(UiNode::Of(Object()).area);
    content->SetAnchoredPosition({position.x, std::clamp(position.y + units, 0.0f, farthest)});
}

void ScrollView::Reveal(SceneObject& object)
{
    const UiNode window = UiNode::Of(Object());
    const Rect pixels = UiNode::Of(object).ScreenRect();
    const float below = window.area.min.y - window.ToLocal(pixels.min).y;
    const float above = window.ToLocal(pixels.max).y - window.area.max.y;
    // With a window from -150 to 150, an object whose bottom is at -180 moves the content up by
    // 30.
    ScrollBy(std::max(below, 0.0f) - std::max(above, 0.0f));
}

void ScrollView::Arrange(UiNode& node)
{
    // Drawing then cuts the content off at the window, and hit tests ignore it outside.
    node.clips = true;
}

void ScrollView::DrawOver(DrawList& list, const UiNode& node)
{
    const float excess = Excess(node.area);
    if (excess <= 0)
        return;
    // Content of 500 in a window of 300 has a share of 0.6: the bar is 180 tall, and at position
    // 200 it starts 120 down and ends at the bottom.
    const float shownShare = node.area.Height() / (node.area.Height() + excess);
    const Vec2 topRight = node.area.max - Vec2(0, content->AnchoredPosition().y * shownShare);
    list.AddRect({topRight - Vec2(BarWidth, node.area.Height() * shownShare), topRight}, BarColor * node.tint,
                 BarWidth);
}

void ScrollView::OnPointerDrag(const PointerEvent& event)
{
    const UiNode window = UiNode::Of(Object());
    ScrollBy(window.ToLocal(event.position).y - window.ToLocal(event.position - event.delta).y);
}

float ScrollView::Excess(const Rect& window) const
{
    return content ? std::max(0.0f, content->SizeIn(window).y - window.Height()) : 0;
}

} // namespace Engine
