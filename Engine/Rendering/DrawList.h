#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Rendering/Image.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

class GlyphAtlas;
class TextLayout;
class Texture;

/// Flat shapes, pictures and text for one frame, drawn in the order they were added. +X is right and +Y up, for
/// places and for UVs. On screen a unit of the list is a pixel.
class DrawList {
public:
    static constexpr Rect WholePicture{{0, 0}, {1, 1}};

    /// Takes the coordinates given to the `Add` methods to those of the list.
    struct Transform {
        Vec2 origin{0, 0};
        Vec2 right{1, 0};
        Vec2 up{0, 1};

        Vec2 operator()(Vec2 point) const { return origin + right * point.x + up * point.y; }
    };

    struct Corner {
        Vec2 position{};
        Vec2 uv{};
        Color color;
    };

    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Pixel color;
    };

    /// A run of indices that share a picture; none means the glyph atlas.
    struct Batch {
        const Texture* texture;
        std::uint32_t first;
        std::uint32_t count;
    };

    explicit DrawList(GlyphAtlas& atlas) : _atlas(&atlas) {}

    void Clear();
    void SetTransform(const Transform& transform) { _transform = transform; }
    /// Until the matching pop, nothing is drawn outside `area` (under the present transform) or an outer clip.
    void PushClip(const Rect& area);
    void PopClip() { _clips.pop_back(); }

    /// With smooth edges. A radius of half the shorter side makes a circle or a pill.
    void AddRect(const Rect& area, Color color, float cornerRadius = 0)
    {
        AddGradient(area, color, color, cornerRadius);
    }
    void AddGradient(const Rect& area, Color bottom, Color top, float cornerRadius = 0);
    /// A frame just inside `area`.
    void AddBorder(const Rect& area, Color color, float width, float cornerRadius = 0);
    /// A rectangle whose edge fades out over `blur` to either side.
    void AddShadow(const Rect& area, Color color, float blur, float cornerRadius = 0);
    /// The picture must live until the frame has been drawn.
    void AddPicture(const Texture& picture, const Rect& area, Color tint = {}, const Rect& uv = WholePicture);
    /// A fan of triangles around the first corner, for partly filled images. `picture` may be null.
    void AddFan(std::span<const Corner> corners, const Texture* picture);
    /// `alignment` places the lines in `area`: x from 0 (left) to 1 (right), y from 0 (bottom) to 1 (top).
    void AddText(const TextLayout& text, const Rect& area, Vec2 alignment, Color color);

    GlyphAtlas& Atlas() const { return *_atlas; }
    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const std::uint32_t> Indices() const { return _indices; }
    std::span<const Batch> Batches() const { return _batches; }

private:
    /// A rounded outline `inset` inside an area, and its colours at the bottom and the top.
    struct Contour {
        float inset;
        Color bottom;
        Color top;
    };

    float HalfPixel() const;
    void AddContours(const Rect& area, float cornerRadius, std::span<const Contour> contours, bool filled);
    void AddQuad(const Rect& area, const Rect& uv, Color color, const Texture* picture);
    /// Takes a convex polygon in the list's coordinates out of `_polygon`.
    void EmitPolygon(const Texture* picture);
    void ClipPolygon(int axis, float limit, float keptSide);

    GlyphAtlas* _atlas;
    Transform _transform;
    std::vector<Rect> _clips;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Batch> _batches;
    std::vector<Corner> _polygon;
    std::vector<Corner> _clipped;
};

} // namespace Engine
