/*
 * Holds what outlasts a single frame: the device, the lighting and the lists that are refilled
 * while drawing. `Draw` gathers the candidates, and the private steps then build one camera's view
 * at a time from them.
 */
#pragma once

#include "Engine/Rendering/Culler.h"
#include "Engine/Rendering/Gl/GlDevice.h"
#include "Engine/Rendering/Lighting/SceneLighting.h"
#include "Engine/Rendering/View.h"

#include <memory>

namespace Engine {

class Camera;

/// Works out what each camera sees, and has the device draw it.
class FrameRenderer {
public:
    using Panels = std::span<const std::unique_ptr<Panel>>;

    explicit FrameRenderer(Scenery& scenery);

    void Draw(Panels panels, const DrawList& overlay);
    GlDevice& Device() { return _device; }

private:
    void GatherCandidates();
    void DrawCamera(const Camera& camera, Panels panels);
    Mat4 DrawShadows(const Camera& camera, const Look& look);
    void PickPanels(const Camera& camera, Panels panels, View& view);

    // Held by reference, so the scenery must outlive the renderer.
    Scenery& _scenery;
    GlDevice _device;
    SceneLighting _lighting;
    LightGrid _studioLights{SceneLighting::OpenAir()};
    Culler _culler;
    // This list is refilled once a frame and the one below for each camera drawn; clearing them
    // keeps their memory for reuse.
    std::vector<Culler::Candidate> _candidates;
    std::vector<const Panel*> _visiblePanels;
};

} // namespace Engine
