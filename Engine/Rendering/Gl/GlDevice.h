#pragma once

#include "Engine/Rendering/Gl/FlatPainter.h"
#include "Engine/Rendering/Gl/GlResources.h"
#include "Engine/Rendering/Gl/ScenePainter.h"
#include "Engine/Rendering/Image.h"

namespace Engine {

/// Turns views and draw lists into pixels. It lives within the life of the current OpenGL ES 3.0 context.
class GlDevice {
public:
    GlDevice();

    void DrawShadowMap(const Mat4& worldToSun, std::span<const PlacedModel* const> casters, int side);
    void Draw(const View& view);
    void ClearScreen();
    void DrawOverlay(const DrawList& list, glm::ivec2 screenSize);
    void EndFrame() { _resources.FreeUnused(); }

    Image ReadScreen(glm::ivec2 size);
    void WaitUntilDrawn();

private:
    static constexpr int Samples = 4;

    void DrawInto(GlSurface& surface, const View& view);
    /// Into the bound framebuffer.
    void Paint(const View& view);
    void DrawPanels(const View& view, bool onTop);

    GlResources _resources;
    ScenePainter _scene{_resources};
    FlatPainter _flat{_resources};
    GlSurface _antiAliased{Samples};
    GlSurface _resolved;
};

} // namespace Engine
