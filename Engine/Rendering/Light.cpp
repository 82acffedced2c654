/*
 * Each light is listed in the scenery while it is switched on, and AsLamp gives its present state
 * as plain values.
 */
#include "Engine/Rendering/Light.h"

#include "Engine/Rendering/Lighting/LightGrid.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Scene/DebugDrawing.h"

namespace Engine {
namespace {

constexpr float MarkerRadius = 0.15f;

} // namespace

void Light::Describe(Fields& fields)
{
    fields.Optional("color", color).Ranged("intensity", intensity, 0, 10).Ranged("range", range, 0.1f, 50);
}

Lamp Light::AsLamp() const
{
    // Intensity is multiplied into the colour, so a change of either makes a Lamp that compares as
    // different.
    return {Object().Position(), color.Rgb() * intensity, range};
}

void Light::OnSwitchedOn()
{
    RenderSystem::Current().Scenery().lights.Add(this);
}

void Light::OnSwitchedOff()
{
    RenderSystem::Current().Scenery().lights.Remove(this);
}

void Light::OnDrawDebug()
{
    DebugDrawing::Sphere(Object().Position(), MarkerRadius, color);
}

} // namespace Engine
