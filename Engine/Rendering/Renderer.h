/*
 * Holds the shape parts and what is derived from them, serving the cameras through `Visual` and
 * other readers of shapes through `IShapeSource`.
 */
#pragma once

#include "Engine/Rendering/Model.h"
#include "Engine/Rendering/Visual.h"
#include "Engine/Scene/IShapeSource.h"

namespace Engine {

/// Shows a model made of simple shapes.
class Renderer : public Visual, public IShapeSource {
public:
    // Not const, because it may first have to fetch the model and place it.
    Bounds WorldBounds() { return Models().front().bounds; }

    std::size_t PartCount() const override { return parts.size(); }
    const ShapePart& Part(std::size_t index) const override { return parts[index].shape; }

    std::span<const PlacedModel> Models() override;
    bool CastsShadow() const override { return castsShadow; }
    void AddTo(SolidGrid& grid) const override;

private:
    void Describe(Fields& fields) override;

    std::vector<ModelPart> parts;
    bool castsShadow = true;
    // Fetched on the first call of `Models` and then kept, so parts changed after that would not
    // show.
    std::shared_ptr<const Model> _model;
    PlacedModel _placed;
};

} // namespace Engine
