#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Rendering/Texture.h"

namespace Engine {

/// How a surface looks. Models take its colours in when they are built; only its named properties change in play.
class Material : public Asset {
public:
    /// For parts that name none.
    static const Material& OrPlain(const AssetPtr<Material>& material);

    void SetFloat(std::string_view property, float value) { SetVector(property, Vec4(value)); }
    void SetVector(std::string_view property, Vec4 value);
    /// A property that was never set is zero.
    float GetFloat(std::string_view property) const { return GetVector(property).x; }
    Vec4 GetVector(std::string_view property) const;

    void Describe(Fields& fields) override;

    Color color;
    AssetPtr<Texture> texture;
    float tile = 1;
    Color emission{0, 0, 0};
    bool transparent = false;
    bool unlit = false;
    bool twoSided = false;

    /// Carries the property's name.
    Event<std::string_view> OnPropertySet;

private:
    std::map<std::string, Vec4, std::less<>> properties;
};

} // namespace Engine
