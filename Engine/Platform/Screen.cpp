/*
 * Computes the area inside the insets, clamped so that insets larger than the surface leave an
 * empty area and not an inverted one.
 */
#include "Engine/Platform/Screen.h"

#include <algorithm>

namespace Engine {

Rect Screen::SafeArea()
{
    const Insets& insets = Current()._insets;
    const Vec2 min = glm::min(Vec2(insets.left, insets.bottom), Size());
    return {min, glm::max(Size() - Vec2(insets.right, insets.top), min)};
}

void Screen::Resize(int width, int height)
{
    _width = std::max(width, 1);
    _height = std::max(height, 1);
}

} // namespace Engine
