/*
 * Lets callers play a sound effect by its type alone, with nothing to wait for.
 */
#pragma once

#include "CodeBase/Configs/Audio/SfxType.h"

namespace CodeBase::Configs {

class ISfxService {
public:
    virtual ~ISfxService() = default;
    virtual void PlaySfx(SfxType sfxType) = 0;
};

} // namespace CodeBase::Configs
