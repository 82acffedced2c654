/*
 * Folds a group's settings into its node.
 */
#include "Engine/UI/CanvasGroup.h"

#include "Engine/UI/UiNode.h"

namespace Engine {

void CanvasGroup::Describe(Fields& fields)
{
    fields.Ranged("alpha", alpha, 0, 1)
        .Optional("interactable", interactable)
        .Optional("takesPointer", takesPointer)
        .Callable("SetAlpha", this, &CanvasGroup::SetAlpha);
}

void CanvasGroup::Arrange(UiNode& node)
{
    // A group can only restrict what the node already carries: an alpha of 0.5 on a tint of 0.5
    // gives 0.25.
    node.tint.a *= alpha;
    node.interactable &= interactable;
    node.takesPointer &= takesPointer;
}

} // namespace Engine
