#pragma once

#include "CodeBase/Ai/PlayerSensor.h"

namespace CodeBase::AnimalAI {

/// The sight of an animal without a brain. In data it is "AnimalPlayerSensor".
class PlayerSensor : public Ai::PlayerSensor {};

} // namespace CodeBase::AnimalAI
