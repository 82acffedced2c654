/*
 * Keeps the points of a cord and the model made from them, which is built when first asked for.
 */
#pragma once

#include "Engine/Rendering/Model.h"
#include "Engine/Rendering/Visual.h"

namespace Engine {

/// A round cord through points in the world.
class LineRenderer : public Visual {
public:
    std::span<const Vec3> Points() const { return points; }
    void SetPoints(std::span<const Vec3> newPoints);
    void Clear() { SetPoints({}); }

    std::span<const PlacedModel> Models() override;

private:
    void Describe(Fields& fields) override;

    std::vector<Vec3> points;
    float width = 0.02f;
    AssetPtr<Material> material;
    std::optional<Model> _model;
    // Points at the model inside `_model`, so the two must be replaced together.
    PlacedModel _placed;
};

} // namespace Engine
