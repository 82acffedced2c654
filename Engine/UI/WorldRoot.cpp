/*
 * Draws a widget tree as a panel in the scene, adding it to the renderer's lists whenever
 * OnFillLists is raised while the component is switched on.
 */
#include "Engine/UI/WorldRoot.h"

#include "Engine/Rendering/RenderSystem.h"
#include "Engine/UI/UiNode.h"

namespace Engine {

namespace {

constexpr float MostUnitsPerMetre = 100000;

} // namespace

UiNode WorldRoot::Node() const
{
    UiNode node;
    node.area = {-size / 2.0f, size / 2.0f};
    node.Arrange(Object());
    return node;
}

void WorldRoot::Describe(Fields& fields)
{
    // Draw divides by unitsPerMetre, so its range starts at 1 and not at 0.
    fields.Optional("size", size).Ranged("unitsPerMetre", unitsPerMetre, 1, MostUnitsPerMetre).Optional("style", style);
}

void WorldRoot::OnSwitchedOn()
{
    RenderSystem::Current().OnFillLists.Subscribe(this, &WorldRoot::Draw);
}

void WorldRoot::OnSwitchedOff()
{
    RenderSystem::Current().OnFillLists.Unsubscribe(this);
}

void WorldRoot::Draw() const
{
    // Panel units become metres before the object's own matrix applies: 200 by 100 units at 200
    // per metre make 1 by 0.5.
    const Mat4 toWorld = Object().WorldMatrix() * Compose(Vec3(0), NoRotation, Vec3(1 / unitsPerMetre));
    DrawTree(RenderSystem::Current().AddPanel(toWorld, Object().Layer(), style));
}

} // namespace Engine
