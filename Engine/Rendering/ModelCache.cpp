/*
 * Shares models between callers with equal part lists. A hash narrows the search, a full
 * comparison decides, and a miss builds and stores a new model.
 */
#include "Engine/Rendering/ModelCache.h"

namespace Engine {
namespace {

std::size_t HashOf(const std::vector<ModelPart>& parts)
{
    constexpr std::size_t Spread = 1099511628211;
    std::size_t hash = 0;
    for (const ModelPart& part : parts) {
        // Different parts may collide, as position 1 with measure 2 adds up like 2 with 1. Equal
        // parts must hash alike.
        for (int axis = 0; axis < 3; ++axis)
            hash = (hash ^ std::hash<float>()(part.shape.at[axis] + part.shape.measures[axis])) * Spread;
    }
    return hash;
}

} // namespace

std::shared_ptr<const Model> ModelCache::ModelOf(const std::vector<ModelPart>& parts)
{
    const std::size_t hash = HashOf(parts);
    for (auto [entry, end] = _models.equal_range(hash); entry != end; ++entry) {
        if (entry->second->Parts() == parts)
            return entry->second;
    }
    return _models.emplace(hash, std::make_shared<const Model>(parts))->second;
}

void ModelCache::Trim()
{
    // A count of one means that only the cache still holds the model.
    std::erase_if(_models, [](const auto& entry) { return entry.second.use_count() == 1; });
}

} // namespace Engine
