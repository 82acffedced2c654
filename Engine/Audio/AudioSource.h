#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/MixerGroup.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Plays its own clip and any number of one-shots, flat or from where its object is. One that is switched off plays
/// nothing.
class AudioSource : public Component {
public:
    /// Starts its own clip from the beginning, also if it is playing.
    void Play();
    /// Plays `sound` once, over whatever else is playing. A null plays nothing.
    void PlayOneShot(const AssetPtr<AudioClip>& sound) { PlayOneShotFrom(sound, 0); }
    void PlayOneShotFrom(const AssetPtr<AudioClip>& sound, float seconds);
    /// Stops the clip and the one-shots.
    void Stop();
    /// Whether the clip or a one-shot is. It follows the frame clock, and so is the same without a sound card.
    bool IsPlaying() const;

    const AssetPtr<AudioClip>& Clip() const { return clip; }
    void SetClip(AssetPtr<AudioClip> sound) { clip = std::move(sound); }
    float Volume() const { return volume; }
    void SetVolume(float value) { volume = Clamp01(value); }
    float Pitch() const { return pitch; }
    void SetPitch(float value);
    MixerGroup Group() const { return group; }

    bool IsPositional() const { return positional; }
    void MakePositional(float silentBeyond);
    /// The share of its volume that is left at that distance.
    float Falloff(float distance) const;

private:
    void Describe(Fields& fields) override;
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;

    AssetPtr<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnStart = false;
    MixerGroup group = MixerGroup::Sfx;
    bool positional = false;
    float minDistance = 3;
    float maxDistance = 40;
};

} // namespace Engine
