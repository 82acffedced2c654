#pragma once

#include "Engine/Core/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

/// A typeface. Measures are in the unit of the font size and grow in proportion to it; none needs a window.
class Font {
public:
    /// A glyph's coverage, top row first. It is valid until the next glyph is drawn.
    struct Bitmap {
        glm::ivec2 size{};
        glm::ivec2 topLeft{}; ///< From the pen, with +Y up.
        int stride = 0;
        const std::uint8_t* coverage = nullptr;
    };

    static Font& Regular();
    static Font& Bold();

    explicit Font(const std::string& path);
    ~Font();

    float LineHeight(float size) const;
    /// From the top of a line down to its baseline.
    float Ascent(float size) const;
    /// The extent of UTF-8 text. Use a `TextLayout` to keep the result.
    Vec2 Measure(std::string_view text, float size, float wrapWidth = Infinity);

    /// 0 for a character that the font lacks.
    std::uint32_t GlyphOf(char32_t character) const;
    float Advance(std::uint32_t glyph, float size) const;
    float Kerning(std::uint32_t left, std::uint32_t right, float size) const;
    Bitmap Rasterise(std::uint32_t glyph, int pixelSize, float shiftRight);

private:
    struct Face;

    std::unique_ptr<Face> _face;
};

} // namespace Engine
