/*
 * Lists the input settings for the saved record and for the defaults asset, and repairs stored
 * values that are out of bounds.
 */
#include "CodeBase/Configs/Settings/InputSettings.h"

#include "Engine/Assets/Fields.h"

#include <algorithm>

namespace CodeBase::Configs {
namespace {

constexpr float LowestPlayableSens = 0.5f;
constexpr float HighestPlayableSens = 100;

} // namespace

void InputSettings::ListFields(SaveLoad::RecordFields& fields)
{
    fields.Add("lookSensX", lookSensX)
        .Add("minSens", minSens)
        .Add("maxSens", maxSens)
        .Add("cameraDumping", cameraDumping);
}

void InputSettings::Describe(Engine::Fields& fields)
{
    fields.Optional("lookSensX", lookSensX)
        .Optional("minSens", minSens)
        .Optional("maxSens", maxSens)
        .Optional("cameraDumping", cameraDumping);
}

void InputSettings::KeepPlayable()
{
    // Both ends are replaced together, since one default beside a bad end could still make an
    // empty range. Ends of 20 and 10 become 5 and 15, and a sensitivity of 30 is then cut to 15.
    if (minSens < LowestPlayableSens || maxSens > HighestPlayableSens || minSens >= maxSens) {
        minSens = InputSettings().minSens;
        maxSens = InputSettings().maxSens;
    }
    lookSensX = std::clamp(lookSensX, minSens, maxSens);
}

} // namespace CodeBase::Configs
