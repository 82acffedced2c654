/*
 * Breaks UTF-8 text into lines of positioned glyphs. `Set` calls `AddLine` until the text is used
 * up; each call takes characters off the front, and at an overflow puts back those that belong to
 * the next line. All lines share one glyph array, each owning a consecutive range of it.
 */
#include "Engine/Rendering/TextLayout.h"

#include "Engine/Rendering/Font.h"

#include <algorithm>
#include <bit>

namespace Engine {
namespace {

constexpr char32_t Replacement = 0xFFFD;
/// Text given exactly the width it measured must not wrap because of rounding.
constexpr float WrapSlack = 0.01f;

char32_t TakeCharacter(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return Replacement;

    // Keeps the payload bits of the lead byte. For C3 A9 the length is 2 and the mask 1F, leaving
    // 3; then 3 << 6 | 29 gives E9, which is "é".
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is not consumed, so it is read next as a character of its own.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return Replacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

} // namespace

void TextLayout::Set(Font& font, std::string_view text, float size, float wrapWidth, float lineSpacing)
{
    _font = &font;
    _fontSize = size;
    _lineStep = font.LineHeight(size) * lineSpacing;
    _splitsAWord = false;
    _glyphs.clear();
    _lines.clear();
    while (AddLine(text, wrapWidth + WrapSlack)) {
    }
    // There is always a line to measure, since `AddLine` adds one even for empty text.
    _size.x = std::ranges::max(_lines, {}, &Line::width).width;
    _size.y = font.LineHeight(size) + _lineStep * static_cast<float>(_lines.size() - 1);
}

bool TextLayout::AddLine(std::string_view& text, float wrapWidth)
{
    Line& line = _lines.emplace_back(Line{_glyphs.size(), 0, 0});
    Line lineAtBreak = line;
    std::string_view textAtBreak;
    float pen = 0;
    std::uint32_t previous = 0;
    while (!text.empty()) {
        const std::string_view before = text;
        const char32_t character = TakeCharacter(text);
        if (character == '\n')
            return true;
        const bool isBlank = character <= ' ';
        const std::uint32_t glyph = _font->GlyphOf(isBlank ? ' ' : character);
        const float x = pen + _font->Kerning(previous, glyph, _fontSize);
        pen = x + _font->Advance(glyph, _fontSize);
        previous = glyph;

        if (!isBlank) {
            // The first glyph of a line is accepted however wide it is. Without that, a width
            // below one glyph would never use up the text.
            if (pen > wrapWidth && line.count > 0) {
                const bool canBreak = lineAtBreak.count > 0;
                _splitsAWord |= !canBreak;
                // Goes back to the last blank or hyphen, or to just before this character if there
                // was none. The glyphs past the end of the line are dropped, as the next line will
                // add them again.
                text = canBreak ? textAtBreak : before;
                line = canBreak ? lineAtBreak : line;
                _glyphs.resize(line.first + line.count);
                return true;
            }
            _glyphs.push_back({glyph, x});
            ++line.count;
            line.width = pen;
        }
        // Blanks move the pen but add neither glyph nor width, so those at the end of a line do
        // not count.
        if (isBlank || character == '-') {
            lineAtBreak = line;
            textAtBreak = text;
        }
    }
    return false;
}

} // namespace Engine
