#pragma once

#include "Engine/Core/Ambient.h"
#include "Engine/Core/Event.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/FontFamily.h"
#include "Engine/Rendering/GlyphAtlas.h"
#include "Engine/Rendering/PanelStyle.h"
#include "Engine/Rendering/Quality.h"
#include "Engine/Rendering/Scenery.h"

namespace Engine {

class FrameRenderer;
class TypeCatalog;
struct Panel;

/// Draws the world and the flat lists over it. Without a device nothing is drawn, and all else behaves the same.
class RenderSystem : public Ambient<RenderSystem> {
public:
    /// With `hasDevice`, an OpenGL ES 3.0 context is current for as long as this lives.
    explicit RenderSystem(bool hasDevice);
    ~RenderSystem();

    /// Raised when a frame is really about to be drawn: the time to fill `Overlay` and to add panels.
    Event<> OnFillLists;
    /// What lies over the whole screen, in pixels from the bottom left.
    DrawList& Overlay() { return _overlay; }
    /// A list in the world for this frame, seen from its -Z. `toWorld` takes its (x, y, 0) into the world.
    DrawList& AddPanel(const Mat4& toWorld, int layer, PanelStyle style = PanelStyle::Unlit);

    bool HasDevice() const { return _frameRenderer != nullptr; }
    void DrawFrame();
    /// The frame just drawn, until it has been presented. Empty without a device.
    Image ReadScreen();
    /// For measuring.
    void WaitUntilDrawn();

    Engine::Scenery& Scenery() { return _scenery; }
    FontFamily& Fonts() { return _fonts; }
    /// The host raises it once the cameras have moved.
    Event<> OnMeasureDistances;

private:
    void FillLists();

    Quality _quality;
    Engine::Scenery _scenery;
    FontFamily _fonts;
    GlyphAtlas _screenGlyphs{GlyphAtlas::Use::Screen};
    GlyphAtlas _worldGlyphs{GlyphAtlas::Use::World};
    DrawList _overlay{_screenGlyphs};
    /// Kept from frame to frame for their memory; only the first `_panelCount` are in use.
    std::vector<std::unique_ptr<Panel>> _panels;
    std::size_t _panelCount = 0;
    std::unique_ptr<FrameRenderer> _frameRenderer;
};

void RegisterRenderingTypes(TypeCatalog& catalog);

} // namespace Engine
