/*
 * Wraps and shrinks text to fit a room, and keeps the result for as long as it still holds.
 * Measuring, drawing and the overflow check each call LayOut before they read `_layout`. A
 * different text drops `_room`, which forces the next call to lay out again.
 */
#include "Engine/UI/Text.h"

#include "Engine/Rendering/Font.h"
#include "Engine/UI/UiNode.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float LargestFontSize = 300;
constexpr float UsualSmallestShare = 0.6f;
constexpr float ShrinkStep = 0.94f;
constexpr float ShadowOffset = 0.06f;
/// Rectangles come out of sums that differ in their last bits from frame to frame.
constexpr float Slack = 0.005f;

} // namespace

void Text::Describe(Fields& fields)
{
    fields.Optional("text", text)
        .Ranged("fontSize", fontSize, 1, LargestFontSize)
        .Ranged("minFontSize", minFontSize, 1, LargestFontSize)
        .Optional("color", color)
        .Optional("bold", bold)
        .Optional("align", align)
        .Optional("fit", fit)
        .Optional("shadow", shadow)
        .Callable("SetText", [this](std::string value) { SetText(value); });
}

void Text::SetText(std::string_view value)
{
    if (value == text)
        return;
    text = value;
    _room.reset();
}

bool Text::Overflows()
{
    const Vec2 room = UiNode::Of(Object()).area.Size();
    LayOut(room);
    return !text.empty() && !FitsIn(room);
}

Vec2 Text::Measure(Vec2 size)
{
    if (fit == Fit::None)
        return size;
    LayOut(size);
    return {fit == Fit::Both ? _layout.Size().x : size.x, _layout.Size().y};
}

void Text::Draw(DrawList& list, const UiNode& node)
{
    if (text.empty())
        return;
    LayOut(node.area.Size());
    const Vec2 alignment = SpanOf(align).Center();
    if (shadow) {
        // The shadow is drawn first to lie beneath, and follows the shrunk size: 50 gives an
        // offset of 3 units.
        const Vec2 offset = Vec2(1, -1) * (_layout.FontSize() * ShadowOffset);
        list.AddText(_layout, {node.area.min + offset, node.area.max + offset}, alignment, *shadow * node.tint);
    }
    list.AddText(_layout, node.area, alignment, color * node.tint);
}

void Text::LayOut(Vec2 room)
{
    // Fitted text may grow as tall as it likes, so only a split word makes it shrink.
    if (fit != Fit::None)
        room.y = Infinity;
    // Narrowing to the longest line, as fitted text does, moves no line break.
    const bool sameBreaks = _room && room.x >= _layout.Size().x - Slack && room.x <= _room->x + Slack;
    // Laid out for 400 with a longest line of 310, it serves widths from 310 to 400. Infinite
    // heights need the ==, because their difference is NaN.
    if (sameBreaks && (room.y == _room->y || std::abs(room.y - _room->y) <= Slack))
        return;
    _room = room;

    const float smallest = minFontSize > 0 ? minFontSize : fontSize * UsualSmallestShare;
    // From size 28 with no minimum set, it tries 28, 26.32, 24.74 and so on to 17.07, and ends at
    // 16.8 whether that fits or not.
    for (float size = fontSize;; size = std::max(smallest, size * ShrinkStep)) {
        _layout.Set(bold ? Font::Bold() : Font::Regular(), text, size, room.x);
        if (size <= smallest || FitsIn(room))
            return;
    }
}

bool Text::FitsIn(Vec2 room) const
{
    return _layout.Size().y <= room.y + Slack && !_layout.SplitsAWord();
}

} // namespace Engine
