/*
 * Ties a spot in the scene to the one item that may lie there. Activate moves the item to the
 * spot, hangs it under this object and marks the spot as taken; nothing here frees it again. The
 * debug drawing shows the item's outline at the spot without moving the item.
 */
#include "CodeBase/ObjectScattering/ObjectScatteringPlace.h"

#include "CodeBase/Interactive/InteractiveObject.h"
#include "Engine/Scene/DebugDrawing.h"

namespace CodeBase::ObjectScattering {
namespace {

constexpr Engine::Color OutlineColor{0.5f, 0.5f, 0.5f};

}

Engine::SceneObject& ObjectScatteringPlace::Target() const
{
    return target->Object();
}

// Does not look at whether the spot is taken, so the caller has to ask IsOccupied first.
void ObjectScatteringPlace::Activate()
{
    Engine::SceneObject& item = Target();
    item.SetPosition(Object().Position());
    item.SetLocalRotation(Object().Rotation());
    item.SetParent(&Object());
    _isOccupied = true;
}

void ObjectScatteringPlace::Describe(Engine::Fields& fields)
{
    fields.Required("target", target);
}

void ObjectScatteringPlace::OnCreate()
{
    // Unless its data has named it.
    if (Object().Name() == "Object")
        Object().SetName(Target().Name() + "-Place");
}

void ObjectScatteringPlace::OnDrawDebug()
{
    Engine::DebugDrawing::Outline(Target(), Object().Position(), Object().Rotation(), OutlineColor);
}

} // namespace CodeBase::ObjectScattering
