#pragma once

#include "Engine/Rendering/Model.h"

#include <unordered_map>

namespace Engine {

/// Gives renderers with equal parts the same model.
class ModelCache {
public:
    std::shared_ptr<const Model> ModelOf(const std::vector<ModelPart>& parts);
    /// Forgets the models that nothing uses any more.
    void Trim();

private:
    std::unordered_multimap<std::size_t, std::shared_ptr<const Model>> _models;
};

} // namespace Engine
