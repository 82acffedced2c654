#pragma once

#include <array>

namespace Engine {

/// How a draw list that stands in the world is shown.
enum class PanelStyle {
    Lit,   ///< Painted on something: as bright as its surroundings.
    Unlit, ///< Readable in the dark.
    OnTop  ///< Unlit, and seen through walls.
};

constexpr auto NamesOf(PanelStyle)
{
    return std::array{"Lit", "Unlit", "OnTop"};
}

} // namespace Engine
