#pragma once

#include "Engine/Rendering/Gl/GlProgram.h"
#include "Engine/Rendering/Model.h"

#include <optional>
#include <span>
#include <vector>

namespace Engine {

class GlResources;
class LightGrid;
struct View;

/// Draws models, their shadows and the sky.
class ScenePainter {
public:
    explicit ScenePainter(GlResources& resources) : _resources(resources) {}

    /// Sends the opaque sections on to be drawn `count` at a time while the rest are still being given; 0 keeps them
    /// all until the end of the frame.
    void HandOverEvery(int count) { _handOverEvery = count; }

    void DrawShadowMap(const Mat4& worldToSun, std::span<const PlacedModel* const> casters, int side);
    void Begin(const View& view);
    void DrawOpaque(const View& view);
    void DrawSky(const View& view);
    void DrawTransparent(const View& view);

private:
    struct SurfaceProgram {
        std::optional<GlProgram> program;
        bool knowsView = false;
    };

    /// A light grid on the device.
    struct GridTexture {
        GlTexture texture;
        glm::ivec3 size{0};

        void Bind(LightGrid& lights);
    };

    /// An opaque section of a model in view.
    struct SectionDraw {
        const PlacedModel* placed;
        const Model::Section* section;
        /// From the first index of its model.
        std::size_t firstIndex;
        /// In the order of the models, nearest first.
        std::size_t place;
    };

    /// Forgets what the last pass left bound, which the panels drawn between passes may have changed.
    void BeginPass();
    /// `firstIndex` counts from the first index of the model.
    void DrawSection(const View& view, const PlacedModel& placed, const Model::Section& section,
                     std::size_t firstIndex);
    const GlProgram& UseSurfaceProgram(const View& view, bool textured);

    GlResources& _resources;
    /// By whether they are shadowed and whether they are textured. Each is compiled when first needed.
    SurfaceProgram _surfacePrograms[2][2];
    const GlProgram* _programInUse = nullptr;
    const Texture* _pictureInUse = nullptr;
    std::optional<GlProgram> _skyProgram;
    std::optional<GlProgram> _depthProgram;
    GlVertexArray _noVertices;
    GridTexture _sceneGrid;
    GridTexture _studioGrid;
    GlTexture _shadowMap;
    GlFramebuffer _shadowFramebuffer;
    int _shadowSide = 0;
    int _handOverEvery = 0;
    std::vector<SectionDraw> _opaque;
};

} // namespace Engine
