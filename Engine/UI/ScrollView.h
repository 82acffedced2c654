#pragma once

#include "Engine/UI/PointerListeners.h"
#include "Engine/UI/UiElement.h"

namespace Engine {

class UiRect;

/// A window on taller content, which a drag or the wheel moves up and down.
class ScrollView : public UiElement, public IDragListener {
public:
    SceneObject& Content() const;
    /// Positive moves the content up. It stops at either end.
    void ScrollBy(float units);
    /// Scrolls just far enough to show all of an object of the content.
    void Reveal(SceneObject& object);

private:
    void Describe(Fields& fields) override;
    void Arrange(UiNode& node) override;
    void DrawOver(DrawList& list, const UiNode& node) override;
    void OnPointerDrag(const PointerEvent& event) override;
    /// How much of the content does not fit into `window`.
    float Excess(const Rect& window) const;

    Ref<UiRect> content;
};

} // namespace Engine
