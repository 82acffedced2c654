/*
 * Glyph coverage is packed into one 1024 by 1024 square, in shelves that fill rightwards and stack
 * upwards. A size from PixelSizeFor goes into Find, which rasterises a glyph at its first lookup
 * and keeps its rectangles. TakeChangedRows tells which rows of Coverage to read again, and
 * ClearIfFull drops all entries once one has found no room.
 */
#include "Engine/Rendering/GlyphAtlas.h"

#include "Engine/Rendering/Font.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

constexpr int WorldPixelSize = 56;
constexpr int LargestPixelSize = 200;
constexpr int ScreenMargin = 1;
/// Wide enough that the smaller copies of the atlas do not mix neighbours.
constexpr int WorldMargin = 4;

} // namespace

int GlyphAtlas::PixelSizeFor(float size) const
{
    return IsForScreen() ? static_cast<int>(std::round(std::clamp<float>(size, 1, LargestPixelSize))) : WorldPixelSize;
}

const GlyphAtlas::Entry& GlyphAtlas::Find(Font& font, std::uint32_t glyph, int pixelSize, int phase)
{
    // A glyph that finds no room is stored too, as an empty entry, so it is not rasterised again
    // until the atlas is cleared.
    const auto [found, isNew] = _entries.try_emplace({&font, glyph, pixelSize, phase});
    if (isNew)
        found->second = Add(font, glyph, pixelSize, phase);
    return found->second;
}

GlyphAtlas::Entry GlyphAtlas::Add(Font& font, std::uint32_t glyph, int pixelSize, int phase)
{
    const Font::Bitmap bitmap = font.Rasterise(glyph, pixelSize, static_cast<float>(phase) / Phases);
    const int margin = IsForScreen() ? ScreenMargin : WorldMargin;
    const glm::ivec2 cell = bitmap.size + 2 * margin;
    // A cell 12 wide at x 1015 would end at 1027, past 1024, so it starts a new shelf above the
    // tallest cell so far.
    if (_cursor.x + cell.x > Side)
        _cursor = {0, _shelfEnd};
    if (_cursor.y + cell.y > Side) {
        _isFull = true;
        return {};
    }

    AllocateCoverage();
    for (int row = 0; row < bitmap.size.y; ++row) {
        // Bitmap rows come top first, atlas rows bottom first: with height 10, margin 1 and the
        // cursor at 0, row 0 lands at y 10 and row 9 at y 1.
        const int y = _cursor.y + margin + bitmap.size.y - 1 - row;
        std::copy_n(bitmap.coverage + row * bitmap.stride, bitmap.size.x, &_coverage[y * Side + _cursor.x + margin]);
    }
    const Vec2 corner = Vec2(bitmap.topLeft.x, bitmap.topLeft.y - bitmap.size.y) - static_cast<float>(margin);
    const Entry entry{{corner, corner + Vec2(cell)}, {Vec2(_cursor) / Vec2(Side), Vec2(_cursor + cell) / Vec2(Side)}};
    _changedRows = {std::min(_changedRows.x, _cursor.y), std::max(_changedRows.y, _cursor.y + cell.y)};
    _shelfEnd = std::max(_shelfEnd, _cursor.y + cell.y);
    _cursor.x += cell.x;
    return entry;
}

bool GlyphAtlas::ClearIfFull()
{
    if (!_isFull)
        return false;
    *this = GlyphAtlas(_use);
    return true;
}

const std::vector<std::uint8_t>& GlyphAtlas::Coverage()
{
    AllocateCoverage();
    return _coverage;
}

void GlyphAtlas::AllocateCoverage()
{
    if (!_coverage.empty())
        return;
    _coverage.resize(Side * Side);
    for (int y = 0; y < SolidSide - WorldMargin; ++y)
        std::fill_n(&_coverage[y * Side], SolidSide - WorldMargin, UINT8_MAX);
}

glm::ivec2 GlyphAtlas::TakeChangedRows()
{
    // The reversed range {1024, 0} is empty, and lets the min and max in Add take the next glyph's
    // rows as they are.
    return std::exchange(_changedRows, {Side, 0});
}

} // namespace Engine
