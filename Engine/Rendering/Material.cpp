/*
 * Stores a material's surface settings and its named vectors, and tells subscribers when a named
 * vector is set.
 */
#include "Engine/Rendering/Material.h"

namespace Engine {
namespace {

constexpr float WidestTile = 1000;

} // namespace

const Material& Material::OrPlain(const AssetPtr<Material>& material)
{
    // One shared instance that outlives its callers, so the returned reference can be kept.
    static const Material plain;
    return material ? *material : plain;
}

void Material::Describe(Fields& fields)
{
    fields.Optional("color", color)
        .Optional("texture", texture)
        .Ranged("tile", tile, 0, WidestTile)
        .Optional("emission", emission)
        .Optional("transparent", transparent)
        .Optional("unlit", unlit)
        .Optional("twoSided", twoSided)
        .Optional("properties", properties);
}

void Material::SetVector(std::string_view property, Vec4 value)
{
    if (const auto found = properties.find(property); found != properties.end())
        found->second = value;
    else
        properties.emplace(property, value);
    // Raised after the value is stored, because listeners such as `PaintCanvas` read it back at
    // once. Setting an equal value raises it too.
    OnPropertySet(property);
}

Vec4 Material::GetVector(std::string_view property) const
{
    const auto found = properties.find(property);
    return found != properties.end() ? found->second : Vec4(0);
}

} // namespace Engine
