#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

class DrawList;
struct UiNode;

/// A component that has a say in how its object is measured, drawn or hit while a panel's tree is walked.
class UiElement : public Component {
public:
    /// The size it wants when it is offered `size`.
    virtual Vec2 Measure(Vec2 size) { return size; }
    /// Its object's rectangle is known: places the children, or changes what they inherit.
    virtual void Arrange(UiNode&) {}
    /// Changes the look of its object and all below, but not where they are hit.
    virtual void Style(UiNode&) const {}
    /// Below the children.
    virtual void Draw(DrawList&, const UiNode&) {}
    /// On top of the children.
    virtual void DrawOver(DrawList&, const UiNode&) {}
    virtual bool BlocksPointer() const { return false; }
};

template <class Visit>
void ForEachElement(const SceneObject& object, Visit visit)
{
    for (const auto& component : object.Components()) {
        if (auto* element = dynamic_cast<UiElement*>(component.get()); element && element->IsEnabled())
            visit(*element);
    }
}

} // namespace Engine
