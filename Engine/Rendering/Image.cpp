/*
 * PNG bytes are turned into four-channel images and back, with the rows flipped each way because
 * PNG keeps the top row first and Image the bottom one. DecodePng asks PngSize first, so an
 * oversized picture is refused from its header, before its pixels are decoded.
 */
#include "Engine/Rendering/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <fstream>

namespace Engine {
namespace {

constexpr int Channels = 4;
constexpr int LargestSide = 4096;

const stbi_uc* DataOf(std::string_view bytes)
{
    return reinterpret_cast<const stbi_uc*>(bytes.data());
}

} // namespace

std::optional<glm::ivec2> PngSize(std::string_view bytes)
{
    glm::ivec2 size{};
    // The signature is checked here because stb_image also reads other formats, which would
    // otherwise pass.
    if (!bytes.starts_with("\x89PNG") ||
        !stbi_info_from_memory(DataOf(bytes), static_cast<int>(bytes.size()), &size.x, &size.y, nullptr))
        return std::nullopt;
    return size.x <= LargestSide && size.y <= LargestSide ? std::optional(size) : std::nullopt;
}

std::optional<Image> DecodePng(std::string_view bytes)
{
    if (!PngSize(bytes))
        return std::nullopt;
    Image image;
    stbi_uc* rows = stbi_load_from_memory(DataOf(bytes), static_cast<int>(bytes.size()), &image.size.x, &image.size.y,
                                          nullptr, Channels);
    if (!rows)
        return std::nullopt;
    image.pixels.resize(static_cast<std::size_t>(image.size.x) * image.size.y);
    const std::size_t rowBytes = static_cast<std::size_t>(image.size.x) * Channels;
    for (int y = 0; y < image.size.y; ++y)
        std::memcpy(&image.At(0, image.size.y - 1 - y), rows + y * rowBytes, rowBytes);
    stbi_image_free(rows);
    return image;
}

bool WritePng(const Image& image, const std::string& path)
{
    if (image.pixels.empty())
        return false;
    std::ofstream file(path, std::ios::binary);
    const auto write = [](void* stream, void* data, int size) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(data), size);
    };
    // The last row in memory is the top one, and the negative stride walks down from it. For a 2
    // by 3 image it starts at pixel 4 and steps back 8 bytes a row.
    const Pixel* topRow = &image.pixels[image.pixels.size() - image.size.x];
    // A file that did not open, or a write that failed, leaves the stream in a failed state, which
    // the flush reports as false.
    return stbi_write_png_to_func(write, &file, image.size.x, image.size.y, Channels, topRow,
                                  -image.size.x * Channels) &&
           file.flush();
}

} // namespace Engine
