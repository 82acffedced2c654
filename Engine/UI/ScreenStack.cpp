/*
 * Keeps the screen panels sorted by order, and walks them upwards to draw and downwards to find
 * what a pointer hits. Hit tests work out the nodes afresh on the way down, so they follow the
 * present layout. Key navigation rests on the same search, made at the middle of each widget.
 */
#include "Engine/UI/ScreenStack.h"

#include "Engine/UI/PointerDispatch.h"
#include "Engine/UI/ScreenRoot.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/UiNode.h"
#include "Engine/UI/Widget.h"

#include <algorithm>

namespace Engine {
namespace {

bool CatchesPointer(const SceneObject& object)
{
    bool blocks = false;
    ForEachElement(object, [&](const UiElement& element) { blocks |= element.BlocksPointer(); });
    return blocks || ListensToPresses(object) || Listens<IDragListener>(object);
}

SceneObject* TopmostIn(const UiNode& node, Vec2 point)
{
    const bool isInside = node.Contains(point);
    // A point outside still goes on to the children unless the node clips, since they may stick
    // out of it.
    if (!node.takesPointer || (node.clips && !isInside))
        return nullptr;
    const auto& children = node.object->Children();
    // Later children are drawn on top, so they are asked first, and the object itself last.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (SceneObject* found = IsWalked(**child) ? TopmostIn(node.Enter(**child), point) : nullptr)
            return found;
    }
    return isInside && CatchesPointer(*node.object) ? node.object : nullptr;
}

void CollectWidgets(const SceneObject& object, std::vector<Widget*>& widgets)
{
    if (Widget* widget = object.Get<Widget>())
        widgets.push_back(widget);
    for (const auto& child : object.Children()) {
        if (IsWalked(*child))
            CollectWidgets(*child, widgets);
    }
}

} // namespace

void ScreenStack::Add(ScreenRoot& root)
{
    // Goes in after its equals: order 0 added to orders 0, 0, 5 comes third.
    _roots.insert(std::ranges::upper_bound(_roots, root.Order(), {}, &ScreenRoot::Order), &root);
}

void ScreenStack::Remove(ScreenRoot& root)
{
    std::erase(_roots, &root);
}

void ScreenStack::Draw(DrawList& list) const
{
    for (const ScreenRoot* root : _roots)
        root->DrawTree(list);
}

SceneObject* ScreenStack::ObjectAt(Vec2 point) const
{
    for (auto root = _roots.rbegin(); root != _roots.rend(); ++root) {
        if (SceneObject* found = TopmostIn((*root)->Node(), point))
            return found;
    }
    return nullptr;
}

bool ScreenStack::IsInReach(const Widget& widget) const
{
    const ScrollView* scrollView = widget.Object().GetInParents<ScrollView>();
    // A widget scrolled out of view can be scrolled back, so its scroll view is tested in its
    // place.
    SceneObject& target = scrollView ? scrollView->Object() : widget.Object();
    const SceneObject* top = ObjectAt(UiNode::Of(target).ScreenRect().Center());
    // The roots must match too, as another panel may hang below the target in the object tree.
    return top && top->IsWithin(target) && top->GetInParents<UiRoot>() == target.GetInParents<UiRoot>();
}

void ScreenStack::CollectNavigable(std::vector<Widget*>& widgets) const
{
    for (const ScreenRoot* root : _roots)
        CollectWidgets(root->Object(), widgets);
    // Sifts the whole vector, including what the caller had put in before.
    std::erase_if(widgets, [this](const Widget* widget) { return !widget->IsNavigable() || !IsInReach(*widget); });
}

} // namespace Engine
