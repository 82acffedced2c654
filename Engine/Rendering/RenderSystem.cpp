/*
 * Collects the flat lists of a frame, the overlay and the world panels, and hands them to the
 * frame renderer together with the scenery it was built on. A frame is filled, checked for full
 * glyph atlases, filled again if one was cleared, and only then drawn.
 */
#include "Engine/Rendering/RenderSystem.h"

#include "Engine/Assets/TypeCatalog.h"
#include "Engine/Core/Log.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/DebugLines.h"
#include "Engine/Rendering/Environment.h"
#include "Engine/Rendering/FrameRenderer.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Rendering/PaintCanvas.h"
#include "Engine/Rendering/ParticleEmitter.h"
#include "Engine/Rendering/PostVolume.h"
#include "Engine/Rendering/Renderer.h"

namespace Engine {

RenderSystem::RenderSystem(bool hasDevice)
    : _frameRenderer(hasDevice ? std::make_unique<FrameRenderer>(_scenery) : nullptr)
{
}

RenderSystem::~RenderSystem() = default;

DrawList& RenderSystem::AddPanel(const Mat4& toWorld, int layer, PanelStyle style)
{
    // Panels are reused by position and made only when the frame needs more than any before. Each
    // lives on the heap, so a list handed out earlier stays valid when the vector grows.
    if (_panelCount == _panels.size())
        _panels.push_back(std::make_unique<Panel>(DrawList(_worldGlyphs)));
    Panel& panel = *_panels[_panelCount++];
    panel.list.Clear();
    panel.toWorld = toWorld;
    panel.layer = layer;
    panel.style = style;
    return panel.list;
}

void RenderSystem::FillLists()
{
    _overlay.Clear();
    _panelCount = 0;
    if (const Camera* camera = Camera::Main())
        AddDebugLines(*camera, _overlay);
    Guarded(OnFillLists);
}

void RenderSystem::DrawFrame()
{
    if (!_frameRenderer)
        return;
    FillLists();
    // Asked on a line of its own so that both atlases are checked: inside the `||` it could be
    // skipped. Lists filled before a clear refer to glyphs that are gone, hence the second fill,
    // so `OnFillLists` can be raised twice in one frame.
    const bool screenGlyphsOverflowed = _screenGlyphs.ClearIfFull();
    if (_worldGlyphs.ClearIfFull() || screenGlyphsOverflowed)
        FillLists();
    _frameRenderer->Draw({_panels.data(), _panelCount}, _overlay);
}

Image RenderSystem::ReadScreen()
{
    return _frameRenderer ? _frameRenderer->Device().ReadScreen(Screen::Size()) : Image{};
}

void RenderSystem::WaitUntilDrawn()
{
    if (_frameRenderer)
        _frameRenderer->Device().WaitUntilDrawn();
}

void RegisterRenderingTypes(TypeCatalog& catalog)
{
    catalog.Add<Camera, Renderer, LineRenderer, ParticleEmitter, Light, Environment, PostVolume>();
    catalog.Add<Material, PaintCanvas, RenderTarget>();
    catalog.AddFileType<Texture>(".png");
}

} // namespace Engine
