/*
 * Places children in a row, a column or a grid, and measures the room they need. `Measure` and
 * `Arrange` both call `Flow`, which rebuilds `_cells` and gives each cell an offset from the top
 * left corner of the content. `Arrange` needs a `Flow` of its own, as the cells left by `Measure`
 * may have been made for another room.
 */
#include "Engine/UI/Layout.h"

#include "Engine/UI/UiNode.h"
#include "Engine/UI/UiRect.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr int MostColumns = 100;

} // namespace

void Layout::Describe(Fields& fields)
{
    fields.Optional("direction", direction)
        .Optional("spacing", spacing)
        .Optional("padding", padding)
        .Optional("align", align)
        .Optional("stretch", stretch)
        .Ranged("columns", columns, 1, MostColumns)
        .Optional("fit", fit);
}

Vec2 Layout::Measure(Vec2 size)
{
    if (fit == Fit::None)
        return size;
    const Vec2 room = Inset({{}, size}, padding).Size();
    // `size - room` is the padding, which is added back: 80 of content with 10 on either side
    // wants 100.
    const Vec2 wanted = Flow(room) + size - room;
    return {fit == Fit::Both ? wanted.x : size.x, wanted.y};
}

void Layout::Arrange(UiNode& node)
{
    const Rect room = Inset(node.area, padding);
    const Vec2 content = Flow(room.Size());
    // Content 60 wide in a room of 100 starts 20 in when centred. Its height is added because
    // offsets run down from the top.
    const Vec2 topLeft = room.min + (room.Size() - content) * SpanOf(align).Center() + Vec2(0, content.y);
    for (const Cell& cell : _cells)
        cell.rect->SetSlot({topLeft + cell.offset, topLeft + cell.offset + cell.size});
}

Vec2 Layout::Flow(Vec2 room)
{
    _cells.clear();
    for (const auto& child : Object().Children()) {
        if (UiRect* rect = IsWalked(*child) ? child->Get<UiRect>() : nullptr)
            _cells.push_back({rect, SizeOf(*rect, room)});
    }
    // Both flows take one spacing off at the end, which without cells would leave minus one
    // spacing.
    if (_cells.empty())
        return Vec2(0);
    return direction == LayoutDirection::Grid ? FlowInGrid() : FlowInLine();
}

Vec2 Layout::SizeOf(const UiRect& child, Vec2 room) const
{
    if (!stretch || direction == LayoutDirection::Grid)
        return child.SizeIn({{}, room});
    if (direction == LayoutDirection::Row)
        return {child.SizeIn({{}, room}).x, room.y};
    // The height is fitted to the stretched width, not to the child's own.
    return {room.x, child.Fitted({room.x, child.SizeDelta().y}).y};
}

Vec2 Layout::FlowInLine()
{
    const int along = direction == LayoutDirection::Row ? 0 : 1;
    const int across = 1 - along;
    const Vec2 point = SpanOf(align).Center();
    // `SpanOf` counts y from the bottom and `start` from the top, so `Top` turns from 1 into 0.
    const Vec2 fromTopLeft(point.x, 1 - point.y);

    Vec2 content{};
    for (const Cell& cell : _cells)
        content[across] = std::max(content[across], cell.size[across]);
    for (Cell& cell : _cells) {
        Vec2 start{};
        start[along] = content[along];
        start[across] = (content[across] - cell.size[across]) * fromTopLeft[across];
        cell.offset = {start.x, -start.y - cell.size.y};
        content[along] += cell.size[along] + spacing[along];
    }
    // Cells of 30 and 50 with a spacing of 10 add up to 100, and without the last spacing to 90.
    content[along] -= spacing[along];
    return content;
}

Vec2 Layout::FlowInGrid()
{
    Vec2 largest{};
    for (const Cell& cell : _cells)
        largest = glm::max(largest, cell.size);

    const int count = static_cast<int>(_cells.size());
    const Vec2 step = largest + spacing;
    for (int index = 0; index < count; ++index) {
        // Each cell is centred in a slot as big as the largest one. With 3 columns, index 4 goes
        // to column 1 of row 1, both counted from 0.
        const Vec2 start = step * Vec2(index % columns, index / columns) + (largest - _cells[index].size) / 2.0f;
        _cells[index].offset = {start.x, -start.y - _cells[index].size.y};
    }
    // The rows are rounded up: 7 cells in 3 columns take (7 + 2) / 3 = 3.
    return step * Vec2(std::min(count, columns), (count + columns - 1) / columns) - spacing;
}

} // namespace Engine
