#pragma once

#include "Engine/UI/Anchor.h"
#include "Engine/UI/UiElement.h"

namespace Engine {

class UiRect;

enum class LayoutDirection { Row, Column, Grid };

constexpr auto NamesOf(LayoutDirection)
{
    return std::array{"Row", "Column", "Grid"};
}

/// Places the active children that have a rectangle side by side, one below the other, or in a grid.
class Layout : public UiElement {
private:
    struct Cell {
        UiRect* rect;
        Vec2 size;
        /// Of its bottom left corner, from the top left corner of the content.
        Vec2 offset{};
    };

    void Describe(Fields& fields) override;
    Vec2 Measure(Vec2 size) override;
    void Arrange(UiNode& node) override;

    /// Fills `_cells` for that much room, and gives the size of the content.
    Vec2 Flow(Vec2 room);
    Vec2 SizeOf(const UiRect& child, Vec2 room) const;
    Vec2 FlowInLine();
    Vec2 FlowInGrid();

    LayoutDirection direction = LayoutDirection::Column;
    Vec2 spacing{};
    Vec4 padding{};
    Anchor align = Anchor::Center;
    bool stretch = false;
    int columns = 1;
    Fit fit = Fit::None;
    std::vector<Cell> _cells;
};

} // namespace Engine
