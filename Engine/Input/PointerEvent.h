#pragma once

#include "Engine/Core/Math.h"

namespace Engine {

/// The id of the mouse. A finger's id is its touch slot, from 0.
inline constexpr int MousePointer = -1;

/// Something that the mouse (its left button) or one finger did.
struct PointerEvent {
    /// `Cancel` ends a press without meaning it, as when the window loses the focus: it must not click.
    enum class Phase { Down, Move, Up, Cancel };

    Phase phase = Phase::Move;
    int pointer = MousePointer;
    Vec2 position{};
    Vec2 delta{};
};

} // namespace Engine
