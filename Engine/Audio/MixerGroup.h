#pragma once

#include <array>

namespace Engine {

/// Whose volume a sound obeys. Music and effects both pass through the master.
enum class MixerGroup { Master, Music, Sfx };

constexpr auto NamesOf(MixerGroup)
{
    return std::array{"Master", "Music", "Sfx"};
}

} // namespace Engine
