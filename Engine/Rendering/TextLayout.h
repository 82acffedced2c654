#pragma once

#include "Engine/Core/Math.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {

class Font;

/// UTF-8 text broken into lines. Keep one for each label: setting it again reuses its memory.
class TextLayout {
public:
    struct Glyph {
        std::uint32_t id;
        float x; ///< Of the pen, from the start of the line.
    };

    struct Line {
        std::size_t first;
        std::size_t count;
        float width;
    };

    /// Lines end at '\n', and before they would pass `wrapWidth`: at a blank, after a hyphen, or else inside the word.
    void Set(Font& font, std::string_view text, float size, float wrapWidth = Infinity, float lineSpacing = 1);

    /// Empty text is as high as one line.
    Vec2 Size() const { return _size; }
    /// True when a word was wider than a whole line and had to be cut.
    bool SplitsAWord() const { return _splitsAWord; }

    Font& GetFont() const { return *_font; }
    float FontSize() const { return _fontSize; }
    /// From one baseline to the next.
    float LineStep() const { return _lineStep; }
    std::span<const Line> Lines() const { return _lines; }
    std::span<const Glyph> GlyphsOf(const Line& line) const { return {_glyphs.data() + line.first, line.count}; }

private:
    /// Takes one line off the front of `text`. False when that was the last.
    bool AddLine(std::string_view& text, float wrapWidth);

    Font* _font = nullptr;
    float _fontSize = 0;
    float _lineStep = 0;
    Vec2 _size{};
    bool _splitsAWord = false;
    std::vector<Glyph> _glyphs;
    std::vector<Line> _lines;
};

} // namespace Engine
