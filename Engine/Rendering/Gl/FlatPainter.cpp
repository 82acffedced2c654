/*
 * Uploads a draw list's vertices and indices, then draws its batches in order, each with its own
 * picture or the glyph atlas. One pair of buffers serves every list, so each draw replaces what
 * the last one left. Glyph textures are brought up to date only when a batch binds them.
 */
#include "Engine/Rendering/Gl/FlatPainter.h"

#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/Gl/GlResources.h"
#include "Engine/Rendering/Gl/Shaders.h"
#include "Engine/Rendering/GlyphAtlas.h"

namespace Engine {
namespace {

/// Beyond this level the margins between glyphs would be gone.
constexpr GLint WorldGlyphLevels = 4;

// Coverage is stored in red alone and read back in all four channels: 0.5 is sampled as (0.5, 0.5,
// 0.5, 0.5), which is half-covered white with its alpha already multiplied in.
void AllocateAtlas(GLuint texture, GLint levels)
{
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_R8, GlyphAtlas::Side, GlyphAtlas::Side);
    SetSampling(GL_TEXTURE_2D, levels > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR, GL_CLAMP_TO_EDGE);
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
}

} // namespace

FlatPainter::FlatPainter(GlResources& resources)
    : _resources(resources), _program(Shaders::FlatVertex, Shaders::FlatFragment)
{
    using Vertex = DrawList::Vertex;
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    // The vertex array remembers its index buffer but not the array buffer, which is why `Draw`
    // binds `_vertices` again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    SetAttribute<Vertex>(0, 2, GL_FLOAT, offsetof(Vertex, position));
    SetAttribute<Vertex>(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    SetAttribute<Vertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    AllocateAtlas(_screenGlyphs, 1);
    AllocateAtlas(_worldGlyphs, WorldGlyphLevels);
}

void FlatPainter::Draw(const DrawList& list, const Mat4& toClip, Vec3 light)
{
    if (list.Batches().empty())
        return;
    _program.Use();
    _program.SetTransform(toClip);
    _program.Set("uLight", light);
    // Must precede the index upload, which goes to the index buffer of whichever vertex array is
    // bound.
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(list.Vertices())), list.Vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(list.Indices())), list.Indices().data(),
                 GL_STREAM_DRAW);
    for (const DrawList::Batch& batch : list.Batches()) {
        if (batch.texture)
            _resources.Bind(*batch.texture, GlResources::Use::Flat);
        else
            Bind(list.Atlas());
        DrawTriangles(batch.first, batch.count);
    }
}

// The rows run from x up to but not including y: (8, 12) uploads 4 rows starting at row 8, and an
// empty range uploads nothing. Each kind of atlas has one texture, so two atlases of the same kind
// would overwrite each other.
void FlatPainter::Bind(GlyphAtlas& atlas)
{
    glBindTexture(GL_TEXTURE_2D, atlas.IsForScreen() ? _screenGlyphs : _worldGlyphs);
    const glm::ivec2 rows = atlas.TakeChangedRows();
    if (rows.x >= rows.y)
        return;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.x, GlyphAtlas::Side, rows.y - rows.x, GL_RED, GL_UNSIGNED_BYTE,
                    &atlas.Coverage()[rows.x * GlyphAtlas::Side]);
    // The smaller levels are made from level 0, and would go on showing the old glyphs if they
    // weren't made again.
    if (!atlas.IsForScreen())
        glGenerateMipmap(GL_TEXTURE_2D);
}

} // namespace Engine
