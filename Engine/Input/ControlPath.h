#pragma once

#include "Engine/Input/Control.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

/// A control, or one direction of a stick.
struct ControlSource {
    Control control;
    /// Zero for the whole control.
    Vec2 along{};
};

/// What a path such as "<Keyboard>/w", "<Gamepad>/leftStick/up" or "*/{Submit}" stands for. Nothing, for a kind of
/// device that is known but never attached (pens, XR controllers). Any other path throws a `DataError`.
std::vector<ControlSource> ResolveControlPath(std::string_view path);

/// The one button that `path` names, for an on-screen button to press. Throws a `DataError` if it names anything else.
Control ButtonAtPath(std::string_view path);

/// The kind of device that has the control, as paths and control schemes name it: "<Keyboard>".
std::string_view DeviceOf(Control control);

/// The unit vector for "up", "down", "left" or "right".
std::optional<Vec2> DirectionNamed(std::string_view name);

} // namespace Engine
