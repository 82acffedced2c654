/*
 * Sets out how the volume and mute of the mixer's groups are changed and read.
 */
#pragma once

#include "CodeBase/Utility/Interfaces/IConstructed.h"

namespace CodeBase::Configs {

// The values index the table of mixer parameters, so a new group needs its entry there at the same
// position.
enum class AudioGroup { Master, Music, Sfx };

/// Each change is heard and saved at once.
class IAudioService : public Utility::IConstructed {
public:
    virtual void ChangeVolume(AudioGroup audioGroup, float volume) = 0;
    virtual void SetMuteMusic(bool state) = 0;
    virtual void SetMuteSfx(bool state) = 0;

    virtual float MasterVolume() const = 0;
    virtual float MusicVolume() const = 0;
    virtual float SfxVolume() const = 0;
    virtual bool IsMusicMute() const = 0;
    virtual bool IsSfxMute() const = 0;
};

} // namespace CodeBase::Configs
