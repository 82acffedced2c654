/*
 * Reads a project's fields, then fails on an empty scene list or on a number of layers outside 1
 * to 32.
 */
#include "Engine/Assets/Project.h"

#include <fmt/core.h>

namespace Engine {
namespace {

/// A layer mask has one bit for each.
constexpr std::size_t MostLayers = 32;

} // namespace

void Project::Describe(Fields& fields)
{
    fields.Required("title", title)
        .Required("scenes", scenes)
        .Optional("layers", layers)
        .Optional("quality", quality)
        .Optional("keys", keys);

    if (const DataNode* node = fields.Take("scenes"); node && scenes.empty())
        node->Fail("needs a scene to start with");
    // The default list of one layer lies within these limits, so a project that leaves "layers"
    // out is not held up here.
    if (const DataNode* node = fields.Take("layers"); node && (layers.empty() || layers.size() > MostLayers))
        node->Fail(fmt::format("needs from 1 to {} layers", MostLayers));
}

} // namespace Engine
