/*
 * Mixes a partial set of look values into a complete look. Values that are not set leave the look
 * as it was, and the others move it by the given weight. The blend works in place, so when several
 * settings are applied their order counts.
 */
#include "Engine/Rendering/Look.h"

#include "Engine/Assets/Fields.h"

namespace Engine {
namespace {

template <class T>
void Blend(T& value, const std::optional<T>& wanted, float weight)
{
    if (wanted)
        value = Lerp(value, *wanted, weight);
}

// Needed beside the template because settings hold a `Color` where the look holds a `Vec3`; alpha
// is dropped.
void Blend(Vec3& value, const std::optional<Color>& wanted, float weight)
{
    if (wanted)
        value = Lerp(value, wanted->Rgb(), weight);
}

} // namespace

void LookSettings::Describe(Fields& fields)
{
    fields.Optional("skyTop", skyTop)
        .Optional("skyHorizon", skyHorizon)
        .Optional("stars", stars)
        .Optional("sun", sun)
        .Optional("sunColor", sunColor)
        .Optional("ambient", ambient)
        .Optional("indoorAmbient", indoorAmbient)
        .Optional("fogStart", fogStart)
        .Optional("fogEnd", fogEnd)
        .Optional("tint", tint)
        .Optional("exposure", exposure)
        .Optional("saturation", saturation)
        .Optional("vignette", vignette);
}

// At weight 0.5, a `fogStart` of 25 goes to 15 for a wanted 5, and a further blend towards 35
// gives 25. The other order gives 17.5.
void LookSettings::BlendInto(Look& look, float weight) const
{
    Blend(look.skyTop, skyTop, weight);
    Blend(look.skyHorizon, skyHorizon, weight);
    Blend(look.stars, stars, weight);
    Blend(look.sun, sun, weight);
    Blend(look.sunColor, sunColor, weight);
    Blend(look.ambient, ambient, weight);
    Blend(look.indoorAmbient, indoorAmbient, weight);
    Blend(look.fogStart, fogStart, weight);
    Blend(look.fogEnd, fogEnd, weight);
    Blend(look.tint, tint, weight);
    Blend(look.exposure, exposure, weight);
    Blend(look.saturation, saturation, weight);
    Blend(look.vignette, vignette, weight);
}

} // namespace Engine
