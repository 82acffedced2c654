/*
 * Reads glyph numbers, measures and pictures out of a font file through FreeType. Measures are
 * taken in the font's own units and scaled afterwards, so they don't depend on the pixel size that
 * rasterising last set on the shared face. Text is measured by laying it out in a temporary
 * layout.
 */
#include "Engine/Rendering/Font.h"

#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Rendering/TextLayout.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>

#include <stdexcept>

namespace Engine {
namespace {

constexpr float OutlineUnitsPerPixel = 64;

} // namespace

struct Font::Face {
    // Closing the library also closes the faces opened from it, so `face` needs no call of its
    // own.
    ~Face() { FT_Done_FreeType(library); }

    // With 2048 units to the em, 1024 units at size 20 come to 10.
    float Scaled(long units, float size) const { return static_cast<float>(units) * size / face->units_per_EM; }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

Font& Font::Regular()
{
    return RenderSystem::Current().Fonts().Regular();
}

Font& Font::Bold()
{
    return RenderSystem::Current().Fonts().Bold();
}

Font::Font(const std::string& path) : _face(std::make_unique<Face>())
{
    if (FT_Init_FreeType(&_face->library) || FT_New_Face(_face->library, path.c_str(), 0, &_face->face))
        throw std::runtime_error(path + ": cannot read the font");
}

// Defined here because `Face` must be a complete type where the unique pointer deletes it.
Font::~Font() = default;

float Font::LineHeight(float size) const
{
    return _face->Scaled(_face->face->height, size);
}

float Font::Ascent(float size) const
{
    return _face->Scaled(_face->face->ascender, size);
}

Vec2 Font::Measure(std::string_view text, float size, float wrapWidth)
{
    TextLayout layout;
    layout.Set(*this, text, size, wrapWidth);
    return layout.Size();
}

std::uint32_t Font::GlyphOf(char32_t character) const
{
    return FT_Get_Char_Index(_face->face, character);
}

float Font::Advance(std::uint32_t glyph, float size) const
{
    FT_Fixed advance = 0;
    // Without scaling the advance comes in whole font units, as `Scaled` expects, and not in
    // fractions of a pixel.
    FT_Get_Advance(_face->face, glyph, FT_LOAD_NO_SCALE, &advance);
    return _face->Scaled(advance, size);
}

float Font::Kerning(std::uint32_t left, std::uint32_t right, float size) const
{
    FT_Vector kerning{};
    FT_Get_Kerning(_face->face, left, right, FT_KERNING_UNSCALED, &kerning);
    return _face->Scaled(kerning.x, size);
}

Font::Bitmap Font::Rasterise(std::uint32_t glyph, int pixelSize, float shiftRight)
{
    const FT_Face face = _face->face;
    // Light hinting sharpens heights only, so widths stay those that the text was laid out with.
    if (FT_Set_Pixel_Sizes(face, 0, pixelSize) || FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP))
        return {};
    // Outline places count in 64ths of a pixel, so a shift of 0.25 moves it by 16. It has to
    // happen between loading and rendering, while the glyph is still an outline.
    FT_Outline_Translate(&face->glyph->outline, static_cast<FT_Pos>(shiftRight * OutlineUnitsPerPixel), 0);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_LIGHT))
        return {};
    // The pixels stay in the face's glyph slot, and the result merely points at them.
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    return {
        {bitmap.width, bitmap.rows}, {face->glyph->bitmap_left, face->glyph->bitmap_top}, bitmap.pitch, bitmap.buffer};
}

} // namespace Engine
