#pragma once

#include "Engine/Core/Random.h"

namespace CodeBase::QuestsFlow::Data {

/// An id for a condition or reward that its data gives none. Drawing it leaves the course of the game alone.
inline int NewQuestId()
{
    return static_cast<int>(Engine::Random::EffectsStream().Bits());
}

} // namespace CodeBase::QuestsFlow::Data
