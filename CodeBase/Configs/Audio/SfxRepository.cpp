/*
 * Finds a sound effect by its type in a list that must not be empty.
 */
#include "CodeBase/Configs/Audio/SfxRepository.h"

#include <fmt/core.h>

#include <algorithm>

namespace CodeBase::Configs {

SfxConfig& SfxRepository::operator[](SfxType type)
{
    // Searches from the front, so of two entries with one type the first wins.
    const auto found = std::ranges::find(sfxConfigs, type, &SfxConfig::SfxType);
    // The type's value is the index of its name: TakeObject is 0 and picks the first.
    if (found == sfxConfigs.end())
        throw std::out_of_range(fmt::format("no sound effect of the type {}", NamesOf(type)[static_cast<int>(type)]));
    return *found;
}

void SfxRepository::Describe(Engine::Fields& fields)
{
    fields.NotEmpty("sfxConfigs", sfxConfigs);
}

} // namespace CodeBase::Configs
