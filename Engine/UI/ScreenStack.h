#pragma once

#include "Engine/Core/Math.h"

#include <vector>

namespace Engine {

class DrawList;
class SceneObject;
class ScreenRoot;
class Widget;

/// The panels on the screen, from the bottom up. Of two with one order, the one shown later lies on top.
class ScreenStack {
public:
    void Add(ScreenRoot& root);
    void Remove(ScreenRoot& root);

    void Draw(DrawList& list) const;
    /// The topmost object at that pixel that listens to the pointer or blocks it, or null.
    SceneObject* ObjectAt(Vec2 point) const;
    /// Whether the pointer could press the widget's middle, if need be after scrolling there.
    bool IsInReach(const Widget& widget) const;
    /// Adds the widgets that keys can move to, in drawing order.
    void CollectNavigable(std::vector<Widget*>& widgets) const;

private:
    std::vector<ScreenRoot*> _roots;
};

} // namespace Engine
