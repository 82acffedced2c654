#pragma once

#include "Engine/Core/Math.h"

#include <array>

namespace Engine {

// clang-format off
/// One of nine points of a rectangle, the whole of it, or one of its edges.
enum class Anchor {
    TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight,
    Fill, TopEdge, BottomEdge, LeftEdge, RightEdge,
};

constexpr auto NamesOf(Anchor)
{
    return std::array{"TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom", "BottomRight",
                      "Fill", "TopEdge", "BottomEdge", "LeftEdge", "RightEdge"};
}
// clang-format on

/// What the anchor covers, in fractions of the rectangle from its bottom left.
Rect SpanOf(Anchor anchor);

/// Which measures of a rectangle follow its content.
enum class Fit { None, Height, Both };

constexpr auto NamesOf(Fit)
{
    return std::array{"None", "Height", "Both"};
}

/// `area` without [left, bottom, right, top].
Rect Inset(const Rect& area, Vec4 edges);

} // namespace Engine
