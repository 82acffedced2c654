#pragma once

#include <string_view>

namespace CodeBase::Input {

/// The JSON text of the input-actions table "PlayerInput".
extern const std::string_view PlayerInputTable;

} // namespace CodeBase::Input
