/*
 * Keeps no volumes of its own: the getters read and the setters write the record shared through
 * the settings provider. Load fetches the mixer, then Construct takes the record and applies it.
 * The record pointer is null before that, so no getter or setter may be called earlier.
 */
#pragma once

#include "CodeBase/Configs/Settings/Audio/IAudioService.h"
#include "CodeBase/Configs/Settings/ISettingsProvider.h"
#include "CodeBase/SaveLoad/ISaveLoadService.h"
#include "Engine/Audio/AudioMixer.h"

namespace CodeBase::Configs {

/// Drives the mixer's three volumes from the audio settings, anew at every scene start.
class AudioSettingsService : public Engine::Owner, public IAudioService, public ResourceManagement::ILoadUnit {
public:
    AudioSettingsService(SaveLoad::ISaveLoadService& saveLoadService, ISettingsProvider& settingsProvider);

    Engine::Task<> Load() override;
    // Has no guard against a second run, because each run is meant to send the stored levels to
    // the mixer again.
    void Construct() override;

    void ChangeVolume(AudioGroup audioGroup, float volume) override;
    void SetMuteMusic(bool state) override;
    void SetMuteSfx(bool state) override;

    float MasterVolume() const override { return _audioSettings->mainVolume; }
    float MusicVolume() const override { return _audioSettings->musicVolume; }
    float SfxVolume() const override { return _audioSettings->sfxVolume; }
    bool IsMusicMute() const override { return _audioSettings->muteMusic; }
    bool IsSfxMute() const override { return _audioSettings->muteSfx; }

private:
    // Leaves the record alone, so a mute can send 0 and keep the stored volume.
    void Apply(AudioGroup audioGroup, float volume);
    void Save();

    SaveLoad::ISaveLoadService& _saveLoadService;
    ISettingsProvider& _settingsProvider;
    Engine::AssetPtr<Engine::AudioMixer> _audioMixer;
    AudioSettings* _audioSettings = nullptr;
};

} // namespace CodeBase::Configs
