/*
 * Resolves the paths that data uses to point at objects and components. It relies on the node's
 * source being a SceneBuilder::Site, which knows the object and the document that the path starts
 * from; nodes from other sources are refused.
 */
#include "Engine/Scene/References.h"

#include "Engine/Core/TypeName.h"
#include "Engine/Scene/SceneBuilder.h"

#include <fmt/core.h>

namespace Engine {
namespace {

const SceneBuilder::Site& SiteOf(const DataNode& node)
{
    const auto* site = dynamic_cast<const SceneBuilder::Site*>(&node.Source());
    if (!site || !site->object)
        node.Fail("only a scene or a template can refer to a scene object");
    return *site;
}

} // namespace

SceneObject& ReadObject(const DataNode& node)
{
    return SiteOf(node).Resolve(node, node.AsString());
}

DataObject& ReadComponent(const DataNode& node, const ExpectedType& expected)
{
    const std::string_view text = node.AsString();
    const auto colon = text.find(':');
    // "Door:Lamp#left" splits into the path "Door" and the label "Lamp#left". Without a colon the
    // label is empty and the first component of a fitting type is taken; ":Lamp#left" has an empty
    // path, which means the object itself.
    const std::string_view label = colon == std::string_view::npos ? "" : text.substr(colon + 1);

    const SceneObject& object = SiteOf(node).Resolve(node, text.substr(0, colon));
    for (const auto& component : object.Components()) {
        if (expected.accepts(*component) && (label.empty() || component->Label() == label))
            return *component;
    }
    node.Fail(fmt::format("\"{}\" has no {}", text, TypeName(expected.type)));
}

SceneObject& HolderOf(const DataNode& node)
{
    return *SiteOf(node).object;
}

const SceneObject::List& RootsAround(const DataNode& node)
{
    return SiteOf(node).builder.Roots();
}

} // namespace Engine
