#pragma once

#include "Engine/Rendering/Material.h"

namespace Engine {

/// A picture in memory that is painted on whenever its material's draw position is set. It needs no window.
class PaintCanvas : public Texture {
public:
    /// (u, v, 0, 0). A place off the canvas lifts the brush.
    static constexpr std::string_view DrawPosition = "_DrawPosition";
    /// How far paint reaches to either side, as a share of the canvas's width.
    static constexpr std::string_view BrushWidth = "_BrushWidth";

    /// Wipes off all paint.
    void Initialize();

    glm::ivec2 Size() const override { return glm::clamp(size, 1.0f, LargestSide); }
    Image ReadPixels() const override;
    std::uint64_t Version() const override { return _version; }
    bool Tiles() const override { return false; }

    void Describe(Fields& fields) override;
    void OnLoaded() override;

private:
    static constexpr float LargestSide = 1024;

    void MoveBrush(std::string_view property);
    void Stroke(Vec2 from, Vec2 to, float radius);
    const Image& Ground() const;

    AssetPtr<Material> material;
    Vec2 size{256, 128};
    Color color;
    AssetPtr<Texture> texture;
    Vec2 repeats{1};

    mutable Image _ground;
    /// How thickly each texel is painted, from 0 to 1.
    std::vector<float> _paint;
    std::optional<Vec2> _brush;
    std::int64_t _brushFrame = 0;
    std::uint64_t _version = 0;
};

} // namespace Engine
