/*
 * Turns layer names from the project's settings into numbers and bit masks, and masks back into
 * text. A layer's number is its position in the settings list, and the reading functions go
 * through LayerIndex, so a name missing from that list ends in a DataError.
 */
#include "Engine/Scene/Layers.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Assets/FieldKind.h"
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
        // Fails again through the node, so that the fault is tied to the place in the data that
        // holds the name.
        node.Fail(error.what());
    }
}

FieldKind KindOf(std::type_identity<LayerMask>)
{
    return {"layers"};
}

std::string ShownValue(const LayerMask& mask)
{
    if (mask == LayerMask::Everything())
        return "`Everything`";
    const auto& names = AssetLibrary::Current().Settings().layers;
    std::string shown;
    for (std::size_t layer = 0; layer < names.size(); ++layer) {
        if (mask.Contains(static_cast<int>(layer)))
            shown += fmt::format("{}\"{}\"", shown.empty() ? "" : ", ", names[layer]);
    }
    return shown.empty() ? "" : "[" + shown + "]";
}

void ReadField(const DataNode& node, LayerMask& mask)
{
    if (node.Raw().IsString() && node.AsString() == "Everything") {
        mask = LayerMask::Everything();
        return;
    }
    // Cleared first, so the list replaces a default mask instead of adding to it. With layers A, B
    // and C, the list ["B", "C"] gives 2 | 4 = 6.
    mask = {};
    for (const DataNode& item : node.Items())
        mask = mask | LayerMask::Of(ReadLayer(item));
}

} // namespace Engine
