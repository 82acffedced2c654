#include "Engine/Rendering/Gl/GlDevice.h"

#include "Engine/Rendering/View.h"

#include <string_view>

namespace Engine {
namespace {

constexpr GLuint ScreenFramebuffer = 0;
/// Lifts panels and see-through tiles off the surfaces they lie on.
constexpr float DecalBias = -1;

bool IsLaidOverScreen(const View& view)
{
    return !view.hasSky && !view.target;
}

void BeginSolid()
{
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

/// Where the pixels are shaded on the processor, the threads that shade them wait for the first flush of a frame
/// while the main thread transforms and sorts every triangle in it. Flushing now and then lets them start on the
/// sections given so far. A tiling graphics chip would instead store and reload its tiles at each flush.
bool ShadesOnProcessor()
{
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view name = renderer ? renderer : "";
    return name.find("llvmpipe") != std::string_view::npos || name.find("softpipe") != std::string_view::npos;
}

/// Fewer flushes leave the shading threads idle for longer; every 120 to 150 sections drew fastest.
constexpr int SectionsPerHandOver = 150;

} // namespace

GlDevice::GlDevice()
{
    if (ShadesOnProcessor())
        _scene.HandOverEvery(SectionsPerHandOver);
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

void GlDevice::DrawShadowMap(const Mat4& worldToSun, std::span<const PlacedModel* const> casters, int side)
{
    BeginSolid();
    _scene.DrawShadowMap(worldToSun, casters, side);
}

void GlDevice::Draw(const View& view)
{
    if (view.target) {
        DrawInto(_resources.SurfaceOf(*view.target), view);
    } else if (view.isAntiAliased && !IsLaidOverScreen(view)) {
        DrawInto(_resolved, view);
        _resolved.CopyInto(ScreenFramebuffer);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, ScreenFramebuffer);
        Paint(view);
    }
}

void GlDevice::DrawInto(GlSurface& surface, const View& view)
{
    surface.Bind(view.size);
    if (view.isAntiAliased)
        _antiAliased.Bind(view.size);
    Paint(view);
    if (view.isAntiAliased)
        _antiAliased.CopyInto(surface.Framebuffer());
}

void GlDevice::Paint(const View& view)
{
    glViewport(0, 0, view.size.x, view.size.y);
    BeginSolid();
    glClearColor(0, 0, 0, 0);
    glClear(GL_DEPTH_BUFFER_BIT | (IsLaidOverScreen(view) ? 0 : GL_COLOR_BUFFER_BIT));
    _scene.Begin(view);
    _scene.DrawOpaque(view);

    // The sky comes last, so that it is worked out only where it shows.
    glDepthMask(GL_FALSE);
    if (view.hasSky)
        _scene.DrawSky(view);

    glEnable(GL_BLEND);
    glPolygonOffset(DecalBias, DecalBias);
    glEnable(GL_POLYGON_OFFSET_FILL);
    DrawPanels(view, false);
    _scene.DrawTransparent(view);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_DEPTH_TEST);
    DrawPanels(view, true);
}

void GlDevice::DrawPanels(const View& view, bool onTop)
{
    glDisable(GL_CULL_FACE);
    for (const Panel* panel : view.panels) {
        if ((panel->style == PanelStyle::OnTop) == onTop)
            _flat.Draw(panel->list, view.worldToClip * panel->toWorld,
                       panel->light * view.look.tint * view.look.exposure);
    }
    glEnable(GL_CULL_FACE);
}

void GlDevice::ClearScreen()
{
    glBindFramebuffer(GL_FRAMEBUFFER, ScreenFramebuffer);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlDevice::DrawOverlay(const DrawList& list, glm::ivec2 screenSize)
{
    glBindFramebuffer(GL_FRAMEBUFFER, ScreenFramebuffer);
    glViewport(0, 0, screenSize.x, screenSize.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    _flat.Draw(list, Compose({-1, -1, 0}, NoRotation, Vec3(2.0f / Vec2(screenSize), 1)));
}

Image GlDevice::ReadScreen(glm::ivec2 size)
{
    Image image{size, std::vector<Pixel>(static_cast<std::size_t>(size.x) * size.y)};
    glBindFramebuffer(GL_FRAMEBUFFER, ScreenFramebuffer);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    for (Pixel& pixel : image.pixels)
        pixel.a = UINT8_MAX;
    return image;
}

void GlDevice::WaitUntilDrawn()
{
    glFinish();
}

} // namespace Engine
