#pragma once

#include "Engine/Core/Math.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A colour in four bytes.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(Vec4 rgba)
    {
        const auto byte = [](float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f); };
        return {byte(rgba.r), byte(rgba.g), byte(rgba.b), byte(rgba.a)};
    }

    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Pixel&) const = default;
};

/// Pixels in rows, the bottom row first.
struct Image {
    glm::ivec2 size{};
    std::vector<Pixel> pixels;

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
    Pixel At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
};

/// Reads the header only. Empty when the bytes are not a PNG file of a usable size.
std::optional<glm::ivec2> PngSize(std::string_view bytes);
std::optional<Image> DecodePng(std::string_view bytes);
bool WritePng(const Image& image, const std::string& path);

} // namespace Engine
