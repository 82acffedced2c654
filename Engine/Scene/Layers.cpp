#include "Engine/Scene/Layers.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Assets/Project.h"

#include <fmt/core.h>

#include <algorithm>

namespace Engine {

int LayerIndex(std::string_view name)
{
    const auto& layers = AssetLibrary::Current().Settings().layers;
    const auto found = std::ranges::find(layers, name);
    if (found == layers.end())
        throw DataError(fmt::format("no layer \"{}\"", name));
    return static_cast<int>(found - layers.begin());
}

int ReadLayer(const DataNode& node)
{
    const std::string& name = node.AsString();
    try {
        return LayerIndex(name);
    } catch (const DataError& error) {
        node.Fail(error.what());
    }
}

void ReadField(const DataNode& node, LayerMask& mask)
{
    if (node.Raw().IsString() && node.AsString() == "Everything") {
        mask = LayerMask::Everything();
        return;
    }
    mask = {};
    for (const DataNode& item : node.Items())
        mask = mask | LayerMask::Of(ReadLayer(item));
}

} // namespace Engine
