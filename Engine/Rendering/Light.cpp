#include "Engine/Rendering/Light.h"

#include "Engine/Rendering/Lighting/LightGrid.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Scene/Gizmos.h"

namespace Engine {
namespace {

constexpr float GizmoRadius = 0.15f;

} // namespace

void Light::Describe(Fields& fields)
{
    fields.Optional("color", color).Ranged("intensity", intensity, 0, 10).Ranged("range", range, 0.1f, 50);
}

Lamp Light::AsLamp() const
{
    return {Object().Position(), color.Rgb() * intensity, range};
}

void Light::OnEnable()
{
    RenderSystem::Current().Scenery().lights.Add(this);
}

void Light::OnDisable()
{
    RenderSystem::Current().Scenery().lights.Remove(this);
}

void Light::OnDrawGizmos()
{
    Gizmos::Sphere(Object().Position(), GizmoRadius, color);
}

} // namespace Engine
