/*
 * Keeps a coverage value per texel and lays paint over a ground picture when read. Setting the
 * draw position on the material calls `MoveBrush`, which joins the new place to the last one
 * through `Stroke`. The brush width is read at that moment, so it must be set before the position.
 * `ReadPixels` takes the paint colour from the material at the time of reading, so a new colour
 * applies to old strokes too.
 */
#include "Engine/Rendering/PaintCanvas.h"

#include "Engine/Core/Clock.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float SoftEdgeTexels = 1.5f;

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to)
{
    const float length = LengthSquared(to - from);
    // A single dab has equal ends, and without the check it would divide by zero.
    return glm::distance(point, length > 0 ? Lerp(from, to, glm::dot(point - from, to - from) / length) : from);
}

} // namespace

void PaintCanvas::Describe(Fields& fields)
{
    fields.Required("material", material)
        .Optional("size", size)
        .Optional("color", color)
        .Optional("texture", texture)
        .Optional("repeats", repeats);
}

void PaintCanvas::OnLoaded()
{
    material->OnPropertySet.Subscribe(this, &PaintCanvas::MoveBrush);
    // Sizes `_paint`, which `Stroke` writes to without checking.
    Initialize();
}

void PaintCanvas::Initialize()
{
    _paint.assign(static_cast<std::size_t>(Size().x) * Size().y, 0);
    _brush.reset();
    // Tells users of the texture that its pixels have changed.
    ++_version;
}

void PaintCanvas::MoveBrush(std::string_view property)
{
    if (property != DrawPosition)
        return;
    const Vec2 uv = material->GetVector(DrawPosition);
    // The negated form also lifts the brush for NaN.
    if (!(uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1)) {
        _brush.reset();
        return;
    }
    // A quick hand moves further in a frame than the brush is wide; a frame without a position ends the stroke.
    const Vec2 texel = uv * Vec2(Size());
    const bool isSameStroke = _brush && Time::Frame() - _brushFrame <= 1;
    // Without a recent position the stroke starts where it ends, as a dot. The radius is a share
    // of the width alone, which keeps the brush round: 0.1 of 256 is 25.6 texels.
    Stroke(isSameStroke ? *_brush : texel, texel, Clamp01(material->GetFloat(BrushWidth)) * Vec2(Size()).x);
    _brush = texel;
    _brushFrame = Time::Frame();
}

void PaintCanvas::Stroke(Vec2 from, Vec2 to, float radius)
{
    const glm::ivec2 first = glm::max(glm::min(from, to) - radius - SoftEdgeTexels, 0.0f);
    const glm::ivec2 end = glm::min(glm::max(from, to) + radius + SoftEdgeTexels, Vec2(Size()));
    const int width = Size().x;
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const float depth = radius - DistanceToSegment(Vec2(x, y) + 0.5f, from, to);
            float& paint = _paint[y * width + x];
            // Coverage is 0.5 on the rim, full 0.75 texels inside and none 0.75 outside. Taking
            // the maximum keeps overlapping strokes from building up.
            paint = std::max(paint, Clamp01(0.5f + depth / SoftEdgeTexels));
        }
    }
    ++_version;
}

Image PaintCanvas::ReadPixels() const
{
    Image image = Ground();
    const Vec4 paintColor(material->color.Rgb(), 1);
    for (std::size_t i = 0; i < _paint.size(); ++i) {
        if (_paint[i] > 0)
            image.pixels[i] =
                Pixel::From(Lerp(image.pixels[i].ToColor().Rgba(), paintColor, _paint[i] * material->color.a));
    }
    return image;
}

const Image& PaintCanvas::Ground() const
{
    // Built on first use and then kept, since painting leaves it alone.
    if (!_ground.pixels.empty())
        return _ground;
    _ground = {Size(), std::vector(_paint.size(), Pixel::From(color.Rgba()))};
    if (!texture)
        return _ground;

    const Image picture = texture->ReadPixels();
    for (int y = 0; y < _ground.size.y; ++y) {
        for (int x = 0; x < _ground.size.x; ++x) {
            // Samples at texel middles and wraps: with 2 repeats over 256 texels, x = 192 gives
            // about 1.504 and so 0.504.
            const Vec2 uv = glm::fract((Vec2(x, y) + 0.5f) / Vec2(_ground.size) * repeats);
            // The limit guards against rounding up to one past the last texel.
            const glm::ivec2 source = glm::min(glm::ivec2(uv * Vec2(picture.size)), picture.size - 1);
            _ground.At(x, y) = Pixel::From((picture.At(source.x, source.y).ToColor() * color).Rgba());
        }
    }
    return _ground;
}

} // namespace Engine
