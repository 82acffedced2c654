#pragma once

#include "Engine/Rendering/DrawList.h"

namespace Engine {

class SceneObject;

/// Where an object of a panel is, and what it inherits. Nodes are worked out on the way down the tree and never kept,
/// so none can be out of date. "Screen" is the panel's own plane for a panel in the world.
struct UiNode {
    SceneObject* object = nullptr;
    /// From UI units around the pivot to the screen.
    DrawList::Transform transform;
    /// In UI units around the pivot.
    Rect area;
    Color tint;
    bool interactable = true;
    bool takesPointer = true;
    /// Whether what sticks out of `area` is cut off. Not inherited.
    bool clips = false;

    static UiNode Of(SceneObject& object);
    /// The node of a child.
    UiNode Enter(SceneObject& child) const;
    /// Makes this the node of `owner`, whose elements then have their say.
    void Arrange(SceneObject& owner);

    Vec2 ToLocal(Vec2 screenPoint) const;
    bool Contains(Vec2 screenPoint) const { return area.Contains(ToLocal(screenPoint)); }
    Rect ScreenRect() const;
};

/// Whether the walk of a panel goes down into this child: it is active and not a root of its own.
bool IsWalked(const SceneObject& child);

} // namespace Engine
