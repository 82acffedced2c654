/*
 * Lays a panel over the whole screen in units of its own, and keeps it in the UiSystem's stack
 * while the component is switched on.
 */
#include "Engine/UI/ScreenRoot.h"

#include "Engine/Platform/Screen.h"
#include "Engine/UI/UiNode.h"
#include "Engine/UI/UiSystem.h"

namespace Engine {

float ScreenRoot::PixelsPerUnit()
{
    // The tighter side decides: 1024x768 gives min(0.8, 1.07) = 0.8 pixels per unit, so the screen
    // measures 1280x960 units.
    const Vec2 scale = Screen::Size() / ReferenceSize;
    return glm::min(scale.x, scale.y);
}

UiNode ScreenRoot::WholeScreen()
{
    const float scale = PixelsPerUnit();
    const Vec2 center = Screen::Size() / 2.0f;
    UiNode node;
    node.transform = {center, {scale, 0}, {0, scale}};
    node.area = {-center / scale, center / scale};
    return node;
}

UiNode ScreenRoot::Node() const
{
    UiNode node = WholeScreen();
    node.Arrange(Object());
    return node;
}

void ScreenRoot::Describe(Fields& fields)
{
    fields.Optional("order", order);
}

void ScreenRoot::OnSwitchedOn()
{
    UiSystem::Current().Screens().Add(*this);
}

void ScreenRoot::OnSwitchedOff()
{
    UiSystem::Current().Screens().Remove(*this);
}

} // namespace Engine
