/*
 * Turns rectangles, pictures, fans and text into triangles, grouped into batches by texture. Every
 * shape is collected in _polygon, already transformed, and passes through EmitPolygon, which cuts
 * it to the innermost clip, appends vertices and indices, and empties _polygon for the next shape.
 * A null texture stands for the glyph atlas, so solid shapes and text can share a batch. Batches
 * keep the order of the calls.
 */
#include "Engine/Rendering/DrawList.h"

#include "Engine/Rendering/Font.h"
#include "Engine/Rendering/GlyphAtlas.h"
#include "Engine/Rendering/TextLayout.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {
namespace {

constexpr int MostCornerSteps = 16;
/// Above this size a fraction of a pixel no longer shows in the gaps between letters.
constexpr int LargestPhasedSize = 32;

std::array<Vec2, 4> CornersOf(const Rect& area)
{
    // Both places and uvs use this order, which is how AddQuad pairs them.
    return {area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
}

bool IsEmpty(const Rect& area)
{
    // Written as a negation so that a size that is not a number counts as empty.
    return !(area.Width() > 0 && area.Height() > 0);
}

} // namespace

void DrawList::Clear()
{
    _transform = {};
    _clips.clear();
    _vertices.clear();
    _indices.clear();
    _batches.clear();
}

void DrawList::PushClip(const Rect& area)
{
    // Starts inside out, so the first corner sets both ends. A turned area clips by its upright
    // bounding box, and later changes of the transform do not move it.
    Rect clip{Vec2(Infinity), Vec2(-Infinity)};
    for (const Vec2 corner : CornersOf(area))
        clip = {glm::min(clip.min, _transform(corner)), glm::max(clip.max, _transform(corner))};
    // A nested clip can only shrink. Without overlap its min exceeds its max, and ClipPolygon then
    // removes everything.
    if (!_clips.empty())
        clip = {glm::max(clip.min, _clips.back().min), glm::min(clip.max, _clips.back().max)};
    _clips.push_back(clip);
}

void DrawList::AddGradient(const Rect& area, Color bottom, Color top, float cornerRadius)
{
    if (bottom.a <= 0 && top.a <= 0)
        return;
    // Fading over one pixel across the edge smooths it. Only alpha changes, so no dark fringe
    // appears.
    const Contour contours[] = {{-HalfPixel(), bottom.WithAlpha(0), top.WithAlpha(0)}, {HalfPixel(), bottom, top}};
    AddContours(area, cornerRadius, contours, true);
}

void DrawList::AddBorder(const Rect& area, Color color, float width, float cornerRadius)
{
    if (color.a <= 0 || width <= 0)
        return;
    const float half = HalfPixel();
    // At least one pixel, so that the contours stay in order. At scale 1, a width of 3 gives
    // insets -0.5, 0.5, 2.5 and 3.5.
    const float inner = std::max(width, 2 * half);
    const Color clear = color.WithAlpha(0);
    const Contour contours[] = {
        {-half, clear, clear}, {half, color, color}, {inner - half, color, color}, {inner + half, clear, clear}};
    AddContours(area, cornerRadius, contours, false);
}

void DrawList::AddShadow(const Rect& area, Color color, float blur, float cornerRadius)
{
    const Color clear = color.WithAlpha(0);
    const Color faint = color.WithAlpha(color.a / 3);
    const Contour contours[] = {{-blur, clear, clear}, {0, faint, faint}, {blur, color, color}};
    if (color.a > 0)
        AddContours(area, std::max(cornerRadius, blur), contours, true);
}

void DrawList::AddPicture(const Texture& picture, const Rect& area, Color tint, const Rect& uv)
{
    if (tint.a > 0)
        AddQuad(area, uv, tint, &picture);
}

void DrawList::AddFan(std::span<const Corner> corners, const Texture* picture)
{
    for (std::size_t i = 2; i < corners.size(); ++i) {
        // Cut as single triangles, since ClipPolygon needs convex shapes and a fan may not be one.
        for (const Corner& corner : {corners[0], corners[i - 1], corners[i]})
            _polygon.push_back(
                {_transform(corner.position), picture ? corner.uv : GlyphAtlas::SolidUv(), corner.color});
        EmitPolygon(picture);
    }
}

void DrawList::AddText(const TextLayout& text, const Rect& area, Vec2 alignment, Color color)
{
    const float scale = glm::length(_transform.up);
    if (text.Lines().empty() || color.a <= 0 || !(scale > 0))
        return;
    Font& font = text.GetFont();
    const float shownSize = text.FontSize() * scale;
    const int pixelSize = _atlas->PixelSizeFor(shownSize);
    // Upright text on screen lands on whole pixels; turned, stretched or distant text cannot.
    const bool isSnapped = _atlas->IsForScreen() && _transform.right == Vec2(scale, 0) &&
                           _transform.up == Vec2(0, scale) && std::abs(shownSize - static_cast<float>(pixelSize)) < 1;
    const float phases = pixelSize <= LargestPhasedSize ? GlyphAtlas::Phases : 1;
    // Snapped glyphs map one atlas pixel to one screen pixel. Otherwise a size 20 text drawn from
    // 40-pixel glyphs gets 0.5 units per pixel.
    const float unitsPerPixel = isSnapped ? 1 / scale : text.FontSize() / static_cast<float>(pixelSize);

    // An alignment of 1 puts the text at the top of the area, 0 at the bottom.
    const float top = area.max.y - (area.Height() - text.Size().y) * (1 - alignment.y);
    float baseline = top - font.Ascent(text.FontSize());
    for (const TextLayout::Line& line : text.Lines()) {
        const float left = area.min.x + (area.Width() - line.width) * alignment.x;
        for (const TextLayout::Glyph& glyph : text.GlyphsOf(line)) {
            Vec2 pen(left + glyph.x, baseline);
            int phase = 0;
            if (isSnapped) {
                const Vec2 exact = _transform(pen);
                // Rounding to steps before taking the floor keeps the phase below the number of
                // phases. If there were 4, 10.3 would give step 41, pixel 10 and phase 1, while
                // 10.9 would give step 44, pixel 11 and phase 0.
                const float steps = std::round(exact.x * phases);
                const Vec2 pixel(std::floor(steps / phases), std::round(exact.y));
                phase = static_cast<int>(steps - pixel.x * phases);
                // The pen is still untransformed, so the shift in pixels is divided by the scale.
                pen += (pixel - exact) / scale;
            }
            const GlyphAtlas::Entry& entry = _atlas->Find(font, glyph.id, pixelSize, phase);
            AddQuad({pen + entry.area.min * unitsPerPixel, pen + entry.area.max * unitsPerPixel}, entry.uv, color,
                    nullptr);
        }
        baseline -= text.LineStep();
    }
}

float DrawList::HalfPixel() const
{
    const float scale = glm::length(_transform.up);
    // Zero for a collapsed transform, which makes AddContours draw nothing.
    return scale > 0 ? 0.5f / scale : 0;
}

void DrawList::AddContours(const Rect& area, float cornerRadius, std::span<const Contour> contours, bool filled)
{
    if (IsEmpty(area) || !(HalfPixel() > 0))
        return;
    const float deepest = std::min(area.Width(), area.Height()) / 2;
    const float radius = std::clamp(cornerRadius, 0.0f, deepest);
    // A radius of 8 at scale 1 is 16 half pixels and gets 4 steps; a radius of 0 gets none, hence
    // one point per corner.
    const int steps = static_cast<int>(std::min<float>(std::ceil(std::sqrt(radius / HalfPixel())), MostCornerSteps));
    const int perCorner = steps + 1;
    const int count = 4 * perCorner;

    const auto addPoint = [&](const Contour& contour, int index) {
        constexpr Vec2 Outwards[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
        // The remainder lets index count stand for point 0, which closes the ring.
        const int corner = index % count / perCorner;
        const float inset = std::min(contour.inset, deepest);
        // Inset and bend add up to the radius, so the arcs of all contours share a centre. Past
        // the radius the bend is 0 and a corner's points coincide.
        const float bend = steps > 0 ? std::max(0.0f, radius - inset) : 0;
        const float along = steps > 0 ? static_cast<float>(index % perCorner) / static_cast<float>(steps) : 0;
        const float angle = (static_cast<float>(corner) + along) * Pi / 2;
        const Vec2 point = area.Center() + Outwards[corner] * (area.Size() / 2.0f - inset - bend) +
                           bend * Vec2(std::cos(angle), std::sin(angle));
        const Color color = Lerp(contour.bottom, contour.top, (point.y - area.min.y) / area.Height());
        _polygon.push_back({_transform(point), GlyphAtlas::SolidUv(), color});
    };

    // Neighbouring contours have equally many points, so each pair is joined by four-cornered
    // pieces.
    for (std::size_t ring = 1; ring < contours.size(); ++ring) {
        for (int i = 0; i < count; ++i) {
            addPoint(contours[ring - 1], i);
            addPoint(contours[ring - 1], i + 1);
            addPoint(contours[ring], i + 1);
            addPoint(contours[ring], i);
            EmitPolygon(nullptr);
        }
    }
    if (filled) {
        for (int i = 0; i < count; ++i)
            addPoint(contours.back(), i);
        EmitPolygon(nullptr);
    }
}

void DrawList::AddQuad(const Rect& area, const Rect& uv, Color color, const Texture* picture)
{
    if (IsEmpty(area))
        return;
    const auto places = CornersOf(area);
    const auto uvs = CornersOf(uv);
    for (std::size_t i = 0; i < places.size(); ++i)
        _polygon.push_back({_transform(places[i]), uvs[i], color});
    EmitPolygon(picture);
}

void DrawList::EmitPolygon(const Texture* picture)
{
    // Cutting the shapes here keeps a whole scroll view in one draw, and works on world panels as well.
    for (int axis = 0; axis < 2 && !_clips.empty(); ++axis) {
        // The sign picks the side that stays: above min, then below max.
        ClipPolygon(axis, _clips.back().min[axis], 1);
        ClipPolygon(axis, _clips.back().max[axis], -1);
    }
    // Fewer than three corners remain when the shape lies outside the clip.
    if (_polygon.size() >= 3) {
        // Only the last batch may grow; joining an earlier one would change what is painted over
        // what.
        if (_batches.empty() || _batches.back().texture != picture)
            _batches.push_back({picture, static_cast<std::uint32_t>(_indices.size()), 0});
        const auto first = static_cast<std::uint32_t>(_vertices.size());
        for (const Corner& corner : _polygon)
            _vertices.push_back({corner.position, corner.uv, Pixel::From(corner.color.Rgba())});
        // A fan around the first vertex: four corners starting at 8 give 8, 9, 10 and 8, 10, 11.
        for (std::uint32_t i = 2; i < _polygon.size(); ++i)
            _indices.insert(_indices.end(), {first, first + i - 1, first + i});
        _batches.back().count = static_cast<std::uint32_t>(_indices.size()) - _batches.back().first;
    }
    // Needed even when nothing was emitted, as callers append without clearing.
    _polygon.clear();
}

void DrawList::ClipPolygon(int axis, float limit, float keptSide)
{
    _clipped.clear();
    // Walks the edges, keeping corners on the kept side and adding a point wherever an edge
    // crosses the limit.
    for (std::size_t i = 0; i < _polygon.size(); ++i) {
        const Corner& from = _polygon[i];
        const Corner& to = _polygon[(i + 1) % _polygon.size()];
        const float fromDepth = (from.position[axis] - limit) * keptSide;
        const float toDepth = (to.position[axis] - limit) * keptSide;
        if (fromDepth >= 0)
            _clipped.push_back(from);
        if ((fromDepth >= 0) != (toDepth >= 0)) {
            // One depth is negative and the other is not, so the divisor is never zero. From 80 to
            // 120 with limit 100, t is 0.5.
            const float t = fromDepth / (fromDepth - toDepth);
            _clipped.push_back(
                {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
        }
    }
    // The result becomes the input of the next cut, and both buffers keep their memory.
    std::swap(_polygon, _clipped);
}

} // namespace Engine
