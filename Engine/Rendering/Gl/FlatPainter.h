#pragma once

#include "Engine/Rendering/Gl/GlProgram.h"

namespace Engine {

class DrawList;
class GlResources;
class GlyphAtlas;

/// Draws draw lists, with whatever depth test and blending are set.
class FlatPainter {
public:
    explicit FlatPainter(GlResources& resources);

    void Draw(const DrawList& list, const Mat4& toClip, Vec3 light = Vec3(1));

private:
    void Bind(GlyphAtlas& atlas);

    GlResources& _resources;
    GlProgram _program;
    GlVertexArray _layout;
    GlBuffer _vertices;
    GlBuffer _indices;
    GlTexture _screenGlyphs;
    GlTexture _worldGlyphs;
};

} // namespace Engine
