/*
 * Holds the settings of a sound and leaves the playing to the current `AudioSystem`. That system
 * reads volume, pitch, group and falloff back as it updates, so a change also reaches sounds that
 * are already playing. Switching the source off stops its clip and its one-shots alike.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/AudioSystem.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float LowestPitch = 0.1f;
constexpr float HighestPitch = 3;
constexpr float ShortestRange = 0.01f;
constexpr float LongestRange = 10'000;

} // namespace

void AudioSource::Play()
{
    if (clip && IsRunning())
        AudioSystem::Current().Start({.source = this, .clip = clip, .isOwnClip = true, .loop = loop});
}

void AudioSource::PlayOneShotFrom(const AssetPtr<AudioClip>& sound, float seconds)
{
    // A start at or past the end plays nothing, and a negative one plays from the beginning.
    if (sound && IsRunning() && seconds < sound->Length())
        AudioSystem::Current().Start({.source = this, .clip = sound, .position = std::max(seconds, 0.0f)});
}

void AudioSource::Stop()
{
    AudioSystem::Current().Stop(*this);
}

bool AudioSource::IsPlaying() const
{
    return AudioSystem::Current().IsPlaying(*this);
}

void AudioSource::SetPitch(float value)
{
    // NaN fails the comparison and so becomes the lowest pitch as well.
    pitch = value > LowestPitch ? std::min(value, HighestPitch) : LowestPitch;
}

void AudioSource::MakePositional(float silentBeyond)
{
    positional = true;
    maxDistance = silentBeyond;
}

float AudioSource::Falloff(float distance) const
{
    // Testing the far limit first keeps the division below sound even if `maxDistance` is not
    // above `minDistance`: what passes both tests lies strictly between them. With the default
    // distances, 10 away leaves 3/10 * 30/37, about 0.24.
    if (distance >= maxDistance)
        return 0;
    if (distance <= minDistance)
        return 1;
    // The natural 1/distance alone would never reach silence.
    return minDistance / distance * (maxDistance - distance) / (maxDistance - minDistance);
}

void AudioSource::Describe(Fields& fields)
{
    fields.Optional("clip", clip)
        .Ranged("volume", volume, 0, 1)
        .Ranged("pitch", pitch, LowestPitch, HighestPitch)
        .Optional("loop", loop)
        .Optional("playOnStart", playOnStart)
        .Optional("group", group)
        .Optional("positional", positional)
        .Ranged("minDistance", minDistance, ShortestRange, LongestRange)
        .Ranged("maxDistance", maxDistance, ShortestRange, LongestRange)
        .Rule("playOnStart", "needs a clip", [this] { return clip || !playOnStart; })
        .Callable("Play", this, &AudioSource::Play)
        .Callable("PlayOneShot", this, &AudioSource::PlayOneShot)
        .Callable("Stop", this, &AudioSource::Stop);
}

void AudioSource::OnSwitchedOn()
{
    if (playOnStart)
        Play();
}

void AudioSource::OnSwitchedOff()
{
    Stop();
}

} // namespace Engine
