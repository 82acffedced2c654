#pragma once

#include "Engine/Platform/Screen.h"
#include "Engine/Rendering/Texture.h"

namespace Engine {

/// A picture that a camera draws. It exists on the graphics device only, so its pixels read as clear.
class RenderTarget : public Texture {
public:
    glm::ivec2 Size() const override { return size ? glm::clamp(*size, 1.0f, LargestSide) : Screen::Size(); }
    Image ReadPixels() const override { return {{1, 1}, {Pixel{}}}; }

    void Describe(Fields& fields) override { fields.Optional("size", size); }

private:
    static constexpr float LargestSide = 2048;

    std::optional<Vec2> size;
};

} // namespace Engine
