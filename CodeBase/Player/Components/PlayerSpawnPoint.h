#pragma once

#include "Engine/Scene/Component.h"

namespace CodeBase::Player::Components {

/// Marks the pose in which the player starts.
class PlayerSpawnPoint : public Engine::Component {};

} // namespace CodeBase::Player::Components
