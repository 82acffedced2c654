/*
 * Defines the sound effect types and their names, which must keep the same order because
 * SfxRepository indexes the names by type.
 */
#pragma once

#include <array>

namespace CodeBase::Configs {

enum class SfxType { TakeObject };

constexpr auto NamesOf(SfxType)
{
    return std::array{"TakeObject"};
}

} // namespace CodeBase::Configs
