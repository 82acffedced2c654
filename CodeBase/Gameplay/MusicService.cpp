/*
 * Moves volume between the ambient and the chase source each tick. HandlePursuit flips the
 * direction, and a change in mid-fade carries on from the volumes reached. Construct must run
 * before the first Tick, which measures against the volume read there.
 */
#include "CodeBase/Gameplay/MusicService.h"

#include "CodeBase/NpcBehaviour/NpcDirector.h"
#include "Engine/Audio/AudioSource.h"

namespace CodeBase::Gameplay {
namespace {

constexpr float VolumePerSecond = 0.09f;
constexpr float CloseEnough = 0.01f;

} // namespace

MusicService::MusicService(const SceneData::MusicData& musicData, NpcBehaviour::NpcDirector& npcDirector)
    : _musicData(musicData), _npcDirector(npcDirector)
{
}

void MusicService::Construct()
{
    _npcDirector.OnPursuitStateChanged.Subscribe(this, &MusicService::HandlePursuit);
    _defaultVolume = _musicData.audioSource->Volume();
}

void MusicService::Tick(float deltaTime)
{
    Engine::AudioSource& ambient = *_musicData.audioSource;
    Engine::AudioSource& chase = *_musicData.pursuitSource;

    const Engine::AudioSource& rising = _isPursuit ? chase : ambient;
    Engine::AudioSource& falling = _isPursuit ? ambient : chase;
    // Fade done: the source that fell is stopped, and later ticks change no volume until the
    // pursuit state flips.
    if (rising.Volume() > _defaultVolume - CloseEnough) {
        if (falling.IsPlaying())
            falling.Stop();
        return;
    }

    for (Engine::AudioSource* source : {&chase, &ambient}) {
        if (!source->IsPlaying())
            source->Play();
    }
    // From 0.45, two seconds of pursuit leave 0.27 for the ambient source and give 0.18 to the
    // chase.
    const float volume = ambient.Volume() + (_isPursuit ? -VolumePerSecond : VolumePerSecond) * deltaTime;
    ambient.SetVolume(volume);
    chase.SetVolume(_defaultVolume - volume);
}

} // namespace CodeBase::Gameplay
