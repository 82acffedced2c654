/*
 * Draws a shadow, a picture or a gradient shape, and a border, in that order so that each lies on
 * the one before. A partial fill is a clip around all of them. The shape itself keeps its full
 * size under that clip.
 */
#include "Engine/UI/UiImage.h"

#include "Engine/Rendering/Texture.h"
#include "Engine/UI/Anchor.h"
#include "Engine/UI/UiNode.h"

namespace Engine {
namespace {

constexpr Color ShadowColor{0.08f, 0.04f, 0.02f, 0.5f};
constexpr float LargestMeasure = 4096;

} // namespace

void UiImage::Describe(Fields& fields)
{
    fields.Optional("picture", picture)
        .Optional("color", color)
        .Optional("keepAspect", keepAspect)
        .Ranged("cornerRadius", cornerRadius, 0, LargestMeasure)
        .Ranged("border", border, 0, LargestMeasure)
        .Optional("borderColor", borderColor)
        .Ranged("gloss", gloss, 0, 1)
        .Ranged("shadow", shadow, 0, LargestMeasure)
        .Ranged("fillAmount", fillAmount, 0, 1)
        .Optional("blocksPointer", blocksPointer)
        .Callable("SetFillAmount", this, &UiImage::SetFillAmount);
}

void UiImage::Draw(DrawList& list, const UiNode& node)
{
    const Rect area = ShownArea(node.area);
    const bool isPartial = fillAmount < 1;
    // At 0.25, an area 200 wide shows its left 50 units; a shadow that reaches beyond the area is
    // cut off too.
    if (isPartial)
        list.PushClip({area.min, {area.min.x + area.Width() * fillAmount, area.max.y}});

    if (shadow > 0) {
        const Vec2 drop(0, shadow / 2);
        list.AddShadow({area.min - drop, area.max - drop}, ShadowColor * node.tint, shadow, cornerRadius);
    }
    if (picture) {
        list.AddPicture(*picture, area, color * node.tint);
    } else {
        // Ending under the border keeps the shape's soft edge from showing around it.
        const float inset = borderColor.a < 1 ? 0 : border / 2;
        const Engine::Color top = Lerp(color, Engine::Color{}.WithAlpha(color.a), gloss);
        // The radius shrinks along with the shape: under an opaque border of 4, a radius of 12
        // gets an inset of 2 and becomes 10.
        list.AddGradient(Inset(area, Vec4(inset)), color * node.tint, top * node.tint, cornerRadius - inset);
    }
    list.AddBorder(area, borderColor * node.tint, border, cornerRadius);

    if (isPartial)
        list.PopClip();
}

Rect UiImage::ShownArea(const Rect& area) const
{
    const Vec2 pixels = picture && keepAspect ? Vec2(picture->Size()) : Vec2(0);
    // Covers no picture, keepAspect off and a picture without size, and keeps zero out of the
    // division.
    if (pixels.x <= 0 || pixels.y <= 0)
        return area;
    const Vec2 scale = area.Size() / pixels;
    // A 400x200 picture in a 200x200 area takes the smaller scale, 0.5, and is shown 200x100 in
    // the middle.
    const Vec2 half = pixels * glm::min(scale.x, scale.y) / 2.0f;
    return {area.Center() - half, area.Center() + half};
}

} // namespace Engine
