/*
 * Each update collects the lamps, makes sure a fitting grid exists and lets it work out its light.
 * An environment with a lit area gets a grid with ground and fixtures, built when that environment
 * first comes up; otherwise an open grid surrounds the lamps. _walledFor and _openArea tell which
 * kind is held, and building one kind clears the mark of the other.
 */
#include "Engine/Rendering/Lighting/SceneLighting.h"

#include "Engine/Rendering/Environment.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/Scenery.h"
#include "Engine/Rendering/Visual.h"

namespace Engine {
namespace {

constexpr int DefaultLayer = 0;
/// Room for a lamp to move before the grid around it must be made anew.
constexpr float Leeway = 2;

/// People, doors and items have layers of their own, and would leave their shade behind when they move.
bool IsFixture(const SceneObject& object)
{
    // One ancestor on another layer is enough to rule an object out, as it would be carried along.
    return object.Layer() == DefaultLayer && (!object.Parent() || IsFixture(*object.Parent()));
}

bool Holds(const Bounds& outer, const Bounds& inner)
{
    return glm::min(outer.min, inner.min) == outer.min && glm::max(outer.max, inner.max) == outer.max;
}

} // namespace

SolidGrid SceneLighting::OpenAir()
{
    return SolidGrid({Vec3(0), Vec3(1)});
}

LightGrid& SceneLighting::Update(const Scenery& scenery, const Look& look)
{
    _lamps.clear();
    for (const Light* light : scenery.lights.All())
        _lamps.push_back(light->AsLamp());

    Environment* environment = scenery.CurrentEnvironment();
    if (!environment || environment->LitArea().IsEmpty()) {
        BuildAroundLamps();
    } else if (_walledFor != environment) {
        BuildAroundWalls(scenery, environment->LitArea());
        _walledFor = environment;
    }
    _grid->Update(look, _lamps);
    return *_grid;
}

void SceneLighting::BuildAroundWalls(const Scenery& scenery, const Bounds& area)
{
    // The old grid is freed first, so that two large ones are not held at once.
    _grid.reset();
    _openArea.reset();
    SolidGrid solids(area);
    solids.AddGround();
    for (const Visual* visual : scenery.visuals.All()) {
        if (visual->CastsShadow() && IsFixture(visual->Object()))
            visual->AddTo(solids);
    }
    _grid.emplace(std::move(solids));
}

void SceneLighting::BuildAroundLamps()
{
    Bounds reach;
    for (const Lamp& lamp : _lamps)
        reach.Include(lamp.Reach());
    if (_openArea && Holds(*_openArea, reach))
        return;
    _walledFor = nullptr;
    // A lamp at x 0 with range 6 reaches from -6 to 6 and gets a grid from -8 to 8, so it can move
    // 2 either way before a rebuild.
    _openArea = {reach.min - Leeway, reach.max + Leeway};
    _grid.emplace(reach.IsEmpty() ? OpenAir() : SolidGrid(*_openArea));
}

} // namespace Engine
