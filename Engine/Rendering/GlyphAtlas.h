#pragma once

#include "Engine/Core/Math.h"

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

namespace Engine {

class Font;

/// The glyphs in use, packed into one square of coverage values.
class GlyphAtlas {
public:
    /// Screen glyphs are drawn at the very size they appear in; world glyphs at one size, to be seen from any distance.
    enum class Use { Screen, World };

    struct Entry {
        Rect area; ///< In pixels from the pen.
        Rect uv;
    };

    static constexpr int Side = 1024;
    /// A glyph may start at this many places within a pixel, which keeps the gaps between letters even.
    static constexpr int Phases = 3;

    explicit GlyphAtlas(Use use) : _use(use) {}

    bool IsForScreen() const { return _use == Use::Screen; }
    /// The size to ask glyphs in, for text that appears `size` pixels high.
    int PixelSizeFor(float size) const;
    const Entry& Find(Font& font, std::uint32_t glyph, int pixelSize, int phase);
    /// A fully covered spot, so that plain shapes and text can share a draw.
    static Vec2 SolidUv() { return Vec2(SolidSide / 2.0f / Side); }

    /// Starts afresh once a glyph has found no room, and says so. Lists made before then are no longer valid.
    bool ClearIfFull();

    const std::vector<std::uint8_t>& Coverage();
    /// The rows [x, y) that changed since the last call.
    glm::ivec2 TakeChangedRows();

private:
    static constexpr int SolidSide = 32;

    Entry Add(Font& font, std::uint32_t glyph, int pixelSize, int phase);
    /// Put off until first needed, which without a window is never.
    void AllocateCoverage();

    Use _use;
    std::map<std::tuple<const Font*, std::uint32_t, int, int>, Entry> _entries;
    std::vector<std::uint8_t> _coverage;
    glm::ivec2 _cursor{SolidSide, 0};
    int _shelfEnd = SolidSide;
    glm::ivec2 _changedRows{0, Side};
    bool _isFull = false;
};

} // namespace Engine
