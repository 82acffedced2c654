/*
 * Turns the scenery into one frame. Placed models are gathered once; then each camera that is
 * drawn gets its own view: look and lights first, then any shadow map, then the models and panels
 * it sees. Cameras with a target come first, the main one next, see-through ones on the screen
 * after it, and the overlay on top. The cameras share the panel list and each panel's light, so a
 * view must be drawn before the next one is prepared.
 */
#include "Engine/Rendering/FrameRenderer.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Frustum.h"
#include "Engine/Rendering/Quality.h"
#include "Engine/Rendering/Scenery.h"
#include "Engine/Rendering/Visual.h"

namespace Engine {
namespace {

/// Half the side of the square in which shadows are sharp. Most of it lies ahead of the camera.
constexpr float ShadowReach = 15;
// With the sun overhead and a level view along one side of the map, the square runs from 5 behind
// the camera to 25 ahead.
constexpr float ShadowLead = 10;
// Half the depth of the map: it covers 60 to either side of its centre along the sun's direction.
constexpr float ShadowDepth = 60;
/// A lit panel takes its light from this far in front of it, clear of the board it is painted on.
constexpr float PanelLightOffset = 0.4f;

/// Even light from over the viewer's shoulder, whatever the hour.
Look StudioLook(const Camera& camera)
{
    constexpr Vec3 KeyLight{30, 25, 0};
    Look look;
    look.ambient = {0.82f, 0.80f, 0.78f};
    look.sunColor = {0.34f, 0.31f, 0.26f};
    // The key light's angles are relative to the camera, so the light turns with it.
    look.sun = ToEuler(camera.Object().Rotation() * FromEuler(KeyLight));
    return look;
}

Vec3 OriginOf(const Panel& panel)
{
    return panel.toWorld[3];
}

// Up cross right points against the panel's own +Z: (0, 1, 0) and (1, 0, 0) give (0, 0, -1).
Vec3 FrontOf(const Panel& panel)
{
    // A finely divided panel's axes are so short that their product would count as no direction at all.
    return glm::cross(Normalized(Vec3(panel.toWorld[1])), Normalized(Vec3(panel.toWorld[0])));
}

bool IsInView(const Panel& panel, Vec3 eye, const Frustum& frustum)
{
    // A panel seen from behind or exactly edge-on is left out, before the dearer walk over its
    // vertices.
    if (glm::dot(eye - OriginOf(panel), FrontOf(panel)) <= 0)
        return false;
    Bounds bounds;
    for (const DrawList::Vertex& vertex : panel.list.Vertices())
        bounds.Include(Vec3(vertex.position, 0));
    return !bounds.IsEmpty() && frustum.Touches(bounds.Transformed(panel.toWorld));
}

// Needs the view's look and lights to be set. The cell's alpha scales the sun, which counts less
// the more the panel turns from it and not at all from behind.
Vec3 LightOn(const Panel& panel, const View& view)
{
    const Vec3 front = FrontOf(panel);
    const Color cell = view.lights->At(OriginOf(panel) + front * PanelLightOffset);
    const float sun = cell.a * Clamp01(glm::dot(front, view.look.TowardsSun()));
    return glm::min(cell.Rgb() * LightGrid::Brightest + view.look.sunColor * sun, 1.0f);
}

} // namespace

FrameRenderer::FrameRenderer(Scenery& scenery) : _scenery(scenery) {}

void FrameRenderer::Draw(Panels panels, const DrawList& overlay)
{
    GatherCandidates();
    const std::vector<Camera*>& cameras = _scenery.cameras.All();
    // Pictures that cameras paint into targets are finished before any camera draws to the screen,
    // so it can show this frame's.
    for (const Camera* camera : cameras) {
        if (camera->Target())
            DrawCamera(*camera, panels);
    }
    // With no main camera the screen must still be cleared, because see-through cameras keep the
    // colours they find there.
    if (const Camera* main = Camera::Main())
        DrawCamera(*main, panels);
    else
        _device.ClearScreen();
    for (const Camera* camera : cameras) {
        if (!camera->Target() && camera->IsTransparent())
            DrawCamera(*camera, panels);
    }
    _device.DrawOverlay(overlay, Screen::Size());

    _scenery.models.Trim();
    _device.EndFrame();
}

void FrameRenderer::GatherCandidates()
{
    // Candidates point at the visuals' placed models, so they are gathered afresh before any
    // camera uses them. Layers are kept with them because each camera applies its own mask.
    _candidates.clear();
    for (Visual* visual : _scenery.visuals.All()) {
        for (const PlacedModel& placed : visual->Models())
            _candidates.push_back({&placed, visual->Object().Layer(), visual->CastsShadow()});
    }
}

void FrameRenderer::DrawCamera(const Camera& camera, Panels panels)
{
    View view{.worldToClip = camera.WorldToClip(),
              .eye = camera.Object().Position(),
              .size = camera.PixelSize(),
              .target = camera.Target(),
              .hasSky = !camera.IsTransparent(),
              .isAntiAliased = Quality::Settings().isAntiAliased};
    if (camera.IsTransparent()) {
        view.look = StudioLook(camera);
        _studioLights.Update(view.look, {});
        view.lights = &_studioLights;
    } else {
        view.look = _scenery.CurrentLook();
        view.lights = &_lighting.Update(_scenery, view.look);
        // A side of 0 turns shadows off, and `worldToSun` then keeps its default.
        if (Quality::Settings().shadowMapSide > 0)
            view.worldToSun = DrawShadows(camera, view.look);
    }
    view.models = _culler.Visible(_candidates, camera.CullingMask(), view.worldToClip, view.eye);
    // Comes after the look and lights, which lit panels need, and before the device reads the
    // panels' light.
    PickPanels(camera, panels, view);
    _device.Draw(view);
}

Mat4 FrameRenderer::DrawShadows(const Camera& camera, const Look& look)
{
    const int side = Quality::Settings().shadowMapSide;
    const Vec3 eye = camera.Object().Position();
    // The conjugate of a unit rotation is its inverse, so this takes world directions to the sun's
    // axes.
    const Quat intoSun = glm::conjugate(FromEuler({look.sun, 0}));
    // Moving the map by whole texels keeps the shadows' edges from crawling.
    const float texel = 2 * ShadowReach / static_cast<float>(side);
    // The rounding is done along the sun's axes, where the texels lie. At a side of 1500 a texel
    // is 0.02, so a centre at 1.234 moves to 1.24.
    const Vec3 centre = glm::round(intoSun * (eye + camera.Object().Forward() * ShadowLead) / texel) * texel;
    // Read from the right: turn into the sun's axes, move the centre to 0, then scale so that the
    // edges of the covered box fall at -1 and 1.
    const Mat4 worldToSun = Compose(Vec3(0), NoRotation, 1.0f / Vec3(ShadowReach, ShadowReach, ShadowDepth)) *
                            Compose(-centre, intoSun, Vec3(1));
    _device.DrawShadowMap(worldToSun, _culler.Casters(_candidates, camera.CullingMask(), worldToSun, eye), side);
    return worldToSun;
}

void FrameRenderer::PickPanels(const Camera& camera, Panels panels, View& view)
{
    const Frustum frustum(view.worldToClip);
    // Negated so that ascending order puts the farthest first: distances 5 and 2 become -25 and
    // -4. Blended panels have to be drawn from back to front.
    const auto nearness = [&](const Panel* panel) { return -LengthSquared(OriginOf(*panel) - view.eye); };
    _visiblePanels.clear();
    for (const auto& panel : panels) {
        if (!camera.CullingMask().Contains(panel->layer) || !IsInView(*panel, view.eye, frustum))
            continue;
        panel->light = panel->style == PanelStyle::Lit ? LightOn(*panel, view) : Vec3(1);
        // Those at the same place keep the order in which they were added.
        _visiblePanels.insert(std::ranges::upper_bound(_visiblePanels, nearness(panel.get()), {}, nearness),
                              panel.get());
    }
    view.panels = _visiblePanels;
}

} // namespace Engine
