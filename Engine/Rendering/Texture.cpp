/*
 * Keeps the PNG bytes and their size, and decodes them afresh for each `ReadPixels`. `Check`
 * reports damage by throwing, whereas reading logs it and carries on.
 */
#include "Engine/Rendering/Texture.h"

#include "Engine/Core/Log.h"

namespace Engine {
namespace {

constexpr const char* Damaged = "the picture is damaged";
constexpr Pixel Magenta{255, 0, 255, 255};

} // namespace

void Texture::ReadBytes(std::string bytes)
{
    const auto size = PngSize(bytes);
    if (!size)
        throw DataError("not a PNG picture of at most 4096 pixels a side");
    _size = *size;
    _png = std::move(bytes);
}

void Texture::Check()
{
    // Textures without bytes pass, as those made at run time have none.
    if (!_png.empty() && !DecodePng(_png))
        throw DataError(Damaged);
}

Image Texture::ReadPixels() const
{
    if (auto image = DecodePng(_png))
        return std::move(*image);
    Log::Error("{}: {}", File(), Damaged);
    return {{1, 1}, {Magenta}};
}

} // namespace Engine
