#pragma once

#include "Engine/Assets/Fields.h"

namespace CodeBase::Endings {

struct SceneEndingData {
    /// The number that the winner view counts endings out of.
    int endingsCount = 7;

    void Describe(Engine::Fields& fields) { fields.Optional("endingsCount", endingsCount); }
};

} // namespace CodeBase::Endings
