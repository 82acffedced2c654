/*
 * Loads the config of an effect on request, then plays its sound on the source shared by the
 * scenes.
 */
#include "CodeBase/Configs/Settings/Audio/SfxService.h"

namespace CodeBase::Configs {

SfxService::SfxService(SfxAudioSource& sfxAudioSource, ISfxConfigs& sfxConfigs,
                       ResourceManagement::ILoadingService& loadingService)
    : _sfxAudioSource(sfxAudioSource), _sfxConfigs(sfxConfigs), _loadingService(loadingService)
{
}

Engine::Task<> SfxService::LoadAndPlay(SfxType sfxType)
{
    SfxConfig& config = _sfxConfigs[sfxType];
    // The sound is read from the config only after this wait, so an effect can start later than it
    // was asked for.
    co_await _loadingService.Load(config);
    _sfxAudioSource.AudioSource().PlayOneShot(config.Sfx());
}

} // namespace CodeBase::Configs
