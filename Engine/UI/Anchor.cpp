/*
 * Turns anchors into rectangles of fractions and shrinks rectangles by the widths of their edges.
 */
#include "Engine/UI/Anchor.h"

namespace Engine {

Rect SpanOf(Anchor anchor)
{
    switch (anchor) {
    case Anchor::Fill:
        return {{0, 0}, {1, 1}};
    case Anchor::TopEdge:
        return {{0, 1}, {1, 1}};
    case Anchor::BottomEdge:
        return {{0, 0}, {1, 0}};
    case Anchor::LeftEdge:
        return {{0, 0}, {0, 1}};
    case Anchor::RightEdge:
        return {{1, 0}, {1, 1}};
    default:
        const int index = static_cast<int>(anchor);
        // Relies on the nine points being declared row by row from the top left: `Right` is 5, so
        // (2, 2 - 1) / 2 gives (1, 0.5).
        const Vec2 point = Vec2(index % 3, 2 - index / 3) / 2.0f;
        return {point, point};
    }
}

Rect Inset(const Rect& area, Vec4 edges)
{
    return {area.min + Vec2(edges[0], edges[1]), area.max - Vec2(edges[2], edges[3])};
}

} // namespace Engine
