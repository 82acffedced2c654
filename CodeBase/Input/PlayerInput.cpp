/*
 * Builds the action table from its JSON text and hands its maps "Player" and "UI" to the two
 * action sets.
 */
#include "CodeBase/Input/PlayerInput.h"

#include "CodeBase/Input/PlayerInputTable.h"

namespace CodeBase::Input {

PlayerInput::PlayerInput() : asset(PlayerInputTable), Player(asset.Map("Player")), UI(asset.Map("UI")) {}

const Engine::ControlScheme& PlayerInput::Scheme(std::string_view name) const
{
    return asset.Schemes()[asset.SchemeIndex(name)];
}

} // namespace CodeBase::Input
