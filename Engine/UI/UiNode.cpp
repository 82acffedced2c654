/*
 * Works out where an object lies by going down to it from the nearest root, or from the whole
 * screen if there is none. Enter does one step: it places the child in its parent's area, moves
 * the origin to the pivot and lets the child's elements have their say. Drawing and hit tests take
 * the same step, so they agree on places.
 */
#include "Engine/UI/UiNode.h"

#include "Engine/UI/ScreenRoot.h"
#include "Engine/UI/UiElement.h"
#include "Engine/UI/UiRect.h"

namespace Engine {

UiNode UiNode::Of(SceneObject& object)
{
    if (const UiRoot* root = object.Get<UiRoot>())
        return root->Node();
    return (object.Parent() ? Of(*object.Parent()) : ScreenRoot::WholeScreen()).Enter(object);
}

UiNode UiNode::Enter(SceneObject& child) const
{
    const UiRect* rect = child.Get<UiRect>();
    const Rect place = rect ? rect->PlaceIn(area) : area;
    const Vec2 pivot = rect ? place.min + place.Size() * rect->Pivot() : place.Center();
    const auto axis = [&](Vec3 direction) {
        // Scale comes first, then rotation, then the parent's axes; z is dropped, so a turn around
        // y narrows the object.
        const Vec3 turned = child.LocalRotation() * (direction * child.LocalScale());
        return transform.right * turned.x + transform.up * turned.y;
    };

    UiNode node = *this;
    node.transform = {transform(pivot + Vec2(child.LocalPosition())), axis(Axis::Right), axis(Axis::Up)};
    node.area = {place.min - pivot, place.max - pivot};
    node.clips = false;
    node.Arrange(child);
    return node;
}

void UiNode::Arrange(SceneObject& owner)
{
    object = &owner;
    ForEachElement(owner, [this](UiElement& element) { element.Arrange(*this); });
}

Vec2 UiNode::ToLocal(Vec2 screenPoint) const
{
    const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
    const float determinant = cross(transform.right, transform.up);
    // Axes squashed onto one line have no inverse, so any point then maps to one corner.
    if (determinant == 0)
        return area.max;
    const Vec2 offset = screenPoint - transform.origin;
    // Solves right * x + up * y = offset: axes (2, 0) and (0, 2) with offset (10, 6) give (5, 3).
    return Vec2(cross(offset, transform.up), cross(transform.right, offset)) / determinant;
}

Rect UiNode::ScreenRect() const
{
    // Starts inside out, so the first corner sets both ends; a turned area needs all four.
    Rect bounds{Vec2(Infinity), Vec2(-Infinity)};
    for (const Vec2 corner : {area.min, Vec2(area.min.x, area.max.y), area.max, Vec2(area.max.x, area.min.y)})
        bounds = {glm::min(bounds.min, transform(corner)), glm::max(bounds.max, transform(corner))};
    return bounds;
}

bool IsWalked(const SceneObject& child)
{
    return child.IsActive() && !child.Get<UiRoot>();
}

} // namespace Engine
