/*
 * Turns stored volumes, which run from 0 to 1, into decibels on the mixer, and saves the player's
 * changes. Load must have fetched the mixer before Construct runs, since Construct already writes
 * to it. Construct also takes the shared settings record that the setters and getters work on.
 */
#include "CodeBase/Configs/Settings/Audio/AudioSettingsService.h"

#include "CodeBase/ResourceManagement/AssetService.h"
#include "CodeBase/Utility/RuntimeConstants.h"

#include <algorithm>
#include <cmath>

namespace CodeBase::Configs {
namespace {

// Indexed by the value of AudioGroup, so the order has to stay Master, Music, Sfx.
constexpr const char* MixerParameters[] = {"Master", "Master/Music", "Master/SFX"};
constexpr float SilenceDecibels = -80;

} // namespace

AudioSettingsService::AudioSettingsService(SaveLoad::ISaveLoadService& saveLoadService,
                                           ISettingsProvider& settingsProvider)
    : _saveLoadService(saveLoadService), _settingsProvider(settingsProvider)
{
}

Engine::Task<> AudioSettingsService::Load()
{
    _audioMixer = co_await ResourceManagement::AssetService::Resources.Load<Engine::AudioMixer>(
        Utility::RuntimeConstants::AssetKeys::Configs::AudioMixer);
}

void AudioSettingsService::Construct()
{
    _audioSettings = &_settingsProvider.AudioSettings();
    Apply(AudioGroup::Master, MasterVolume());
    Apply(AudioGroup::Music, IsMusicMute() ? 0 : MusicVolume());
    Apply(AudioGroup::Sfx, IsSfxMute() ? 0 : SfxVolume());
}

void AudioSettingsService::ChangeVolume(AudioGroup audioGroup, float volume)
{
    if (audioGroup == AudioGroup::Sfx)
        _audioSettings->sfxVolume = volume;
    else if (audioGroup == AudioGroup::Music)
        _audioSettings->musicVolume = volume;
    else
        _audioSettings->mainVolume = volume;
    Apply(audioGroup, volume);
    Save();
}

void AudioSettingsService::SetMuteMusic(bool state)
{
    _audioSettings->muteMusic = state;
    Apply(AudioGroup::Music, state ? 0 : MusicVolume());
    Save();
}

void AudioSettingsService::SetMuteSfx(bool state)
{
    _audioSettings->muteSfx = state;
    Apply(AudioGroup::Sfx, state ? 0 : SfxVolume());
    Save();
}

void AudioSettingsService::Apply(AudioGroup audioGroup, float volume)
{
    // Half volume becomes about -6 dB and full volume 0 dB. The logarithm of 0 is minus infinity,
    // which the floor turns into -80, so a muted group gets a finite value.
    const float decibels = std::max(20 * std::log10(Engine::Clamp01(volume)), SilenceDecibels);
    _audioMixer->SetParameter(MixerParameters[static_cast<int>(audioGroup)], decibels);
}

void AudioSettingsService::Save()
{
    _saveLoadService.SaveData(*_audioSettings);
    _saveLoadService.SaveSettings();
}

} // namespace CodeBase::Configs
