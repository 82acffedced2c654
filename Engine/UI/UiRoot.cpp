/*
 * Draws a panel's tree from the root down, handing each child a node made from its parent's.
 */
#include "Engine/UI/UiRoot.h"

#include "Engine/UI/UiElement.h"
#include "Engine/UI/UiNode.h"

namespace Engine {
namespace {

void DrawNode(DrawList& list, UiNode node)
{
    const SceneObject& object = *node.object;
    // Changes this call's own copy of the node, which the children then inherit.
    ForEachElement(object, [&](const UiElement& element) { element.Style(node); });
    // Skips the whole branch, not just this object.
    if (node.tint.a <= 0)
        return;

    list.SetTransform(node.transform);
    ForEachElement(object, [&](UiElement& element) { element.Draw(list, node); });
    if (node.clips)
        list.PushClip(node.area);
    for (const auto& child : object.Children()) {
        if (IsWalked(*child))
            DrawNode(list, node.Enter(*child));
    }
    if (node.clips)
        list.PopClip();
    // The children have set transforms of their own, so this one is put back.
    list.SetTransform(node.transform);
    ForEachElement(object, [&](UiElement& element) { element.DrawOver(list, node); });
}

} // namespace

void UiRoot::DrawTree(DrawList& list) const
{
    DrawNode(list, Node());
}

} // namespace Engine
