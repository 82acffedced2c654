/*
 * Holds the player's volumes and mute flags as one saved record, which starts at full volume with
 * nothing muted.
 */
#pragma once

#include "CodeBase/SaveLoad/ISavedData.h"

namespace CodeBase::Configs {

struct AudioSettings : SaveLoad::ISettingsData {
    static constexpr char InternalKey[] = "AudioSettings";

    float mainVolume = 1;
    float musicVolume = 1;
    float sfxVolume = 1;
    // Muting is kept apart from the volume, so unmuting can bring back the stored level.
    bool muteMusic = false;
    bool muteSfx = false;

    std::string Key() const override { return InternalKey; }

    void ListFields(SaveLoad::RecordFields& fields) override
    {
        fields.Add("mainVolume", mainVolume)
            .Add("musicVolume", musicVolume)
            .Add("sfxVolume", sfxVolume)
            .Add("muteMusic", muteMusic)
            .Add("muteSfx", muteSfx);
    }
};

} // namespace CodeBase::Configs
