/*
 * Turns a request for a sound effect into a load followed by playback.
 */
#pragma once

#include "CodeBase/Configs/Audio/ISfxConfigs.h"
#include "CodeBase/Configs/Settings/Audio/ISfxService.h"
#include "CodeBase/Configs/Settings/Audio/SfxAudioSource.h"
#include "CodeBase/ResourceManagement/Loading/ILoadingService.h"

namespace CodeBase::Configs {

class SfxService : public Engine::Owner, public ISfxService {
public:
    SfxService(SfxAudioSource& sfxAudioSource, ISfxConfigs& sfxConfigs,
               ResourceManagement::ILoadingService& loadingService);

    // The task is dropped here, so the caller does not learn when the effect starts.
    void PlaySfx(SfxType sfxType) override { LoadAndPlay(sfxType); }

private:
    // Keeps no state between calls, so requests that overlap run on their own and may finish in
    // another order.
    Engine::Task<> LoadAndPlay(SfxType sfxType);

    SfxAudioSource& _sfxAudioSource;
    ISfxConfigs& _sfxConfigs;
    ResourceManagement::ILoadingService& _loadingService;
};

} // namespace CodeBase::Configs
