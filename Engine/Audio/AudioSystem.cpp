/*
 * Runs the playing sounds by the frame clock and maps them onto the channels that the output can
 * lend. `Start` only records a playback; `Update` advances the positions, drops what has ended,
 * then connects and mixes the rest. A playback can be without a channel, for want of an output or
 * of a free voice. Its position moves on regardless, so it joins in at the right place once it
 * gets one.
 */
#include "Engine/Audio/AudioSystem.h"

#include "Engine/Assets/TypeCatalog.h"
#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioOutput.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Log.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float SilentDecibels = -80;
constexpr float LoudestDecibels = 20;
// Closer than this a sound has no direction: the player's own steps would otherwise jump from ear to ear.
constexpr float HeadRadius = 0.3f;

} // namespace

AudioSystem::AudioSystem(Output output)
{
    SwitchTo(output);
}

AudioSystem::~AudioSystem() = default;

void AudioSystem::SwitchTo(Output output)
{
    // The channels die with the output, so the pointers to them are cleared first. The next
    // `Update` connects the playbacks to the new output at their current positions.
    for (Playback& playback : _playbacks)
        playback.channel = nullptr;
    _output.reset();
    if (output == Output::None)
        return;
    _output = output == Output::Speakers ? AudioOutput::OpenSpeakers() : AudioOutput::OpenLoopback();
    if (!_output)
        Log::Warning("No sound card was found; playing without sound");
}

std::span<const float> AudioSystem::Mixed() const
{
    return _output ? _output->Mixed() : std::span<const float>();
}

void AudioSystem::Update(float seconds)
{
    Advance(seconds);
    if (!_output)
        return;
    for (Playback& playback : _playbacks) {
        // A playback that is paused when the output changes gets its new channel only after it is
        // resumed.
        if (!playback.channel && !playback.paused && !playback.unplayable)
            Connect(playback);
        if (playback.channel)
            Mix(playback);
    }
    _output->Update(seconds);
}

void AudioSystem::SetPaused(bool paused)
{
    // Only a change may pass: repeating a pause would also hold the sounds that were started
    // since.
    if (std::exchange(_paused, paused) == paused)
        return;
    for (Playback& playback : _playbacks) {
        playback.paused = paused;
        if (playback.channel)
            playback.channel->SetPaused(paused);
    }
}

void AudioSystem::SetDecibels(MixerGroup group, float decibels)
{
    // NaN fails the comparison and is stored as silence.
    _decibels[static_cast<int>(group)] =
        decibels > SilentDecibels ? std::min(decibels, LoudestDecibels) : SilentDecibels;
}

template <class Predicate>
void AudioSystem::CutOff(Predicate matches)
{
    for (const Playback& playback : _playbacks) {
        if (playback.channel && matches(playback)) {
            playback.channel->Stop();
            _output->Release(*playback.channel);
        }
    }
    // Erasing comes last, since the channels are reached through the playbacks.
    std::erase_if(_playbacks, matches);
}

void AudioSystem::Start(Voice voice)
{
    // One-shots skip this and so pile up on each other.
    if (voice.isOwnClip)
        CutOff([&](const Playback& playback) { return playback.isOwnClip && playback.source == voice.source; });
    _playbacks.push_back({std::move(voice)});
}

void AudioSystem::Stop(const AudioSource& source)
{
    CutOff([&](const Playback& playback) { return playback.source == &source; });
}

bool AudioSystem::IsPlaying(const AudioSource& source) const
{
    return std::ranges::any_of(_playbacks, [&](const Playback& playback) { return playback.source == &source; });
}

void AudioSystem::AddListener(AudioListener& listener)
{
    _listeners.emplace_back(listener);
}

void AudioSystem::RemoveListener(AudioListener& listener)
{
    // Sweeps out references that have become empty, too.
    std::erase_if(_listeners, [&](const Ref<AudioListener>& other) { return !other || other == &listener; });
}

void AudioSystem::Advance(float seconds)
{
    // This must come first, because the loop below and `Mix` use the source without testing it.
    CutOff([](const Playback& playback) { return !playback.source; });

    const auto hasEnded = [](const Playback& playback) { return playback.position >= playback.clip->Length(); };
    for (Playback& playback : _playbacks) {
        // The frame in which a sound was started had passed before it.
        if (std::exchange(playback.begun, true) && !playback.paused)
            playback.position += seconds * playback.source->Pitch();
        // The overshoot is kept: 10.25 in a clip of 10 seconds becomes 0.25. The position thus
        // stays below the length, and a loop never counts as ended.
        if (playback.loop)
            playback.position = std::fmod(playback.position, playback.clip->Length());
        // The sound card runs a little behind the clock, so the channel is left to play its last moments.
        if (playback.channel && hasEnded(playback))
            _output->Release(*playback.channel);
    }
    std::erase_if(_playbacks, hasEnded);
}

void AudioSystem::Connect(Playback& playback)
{
    const auto& sound = playback.clip->Sound();
    AudioChannel* channel = _output->Acquire(*sound);
    // No voice is free. The next `Update` tries again, for as long as the sound lasts.
    if (!channel)
        return;
    try {
        channel->Start({sound, playback.position, playback.loop, playback.source->IsPositional()});
        playback.channel = channel;
    } catch (const DataError& error) {
        Log::Error("{}: {}", playback.clip->File(), error.what());
        // Keeps `Update` from trying again and logging the error each frame. The playback still
        // runs to its end by the clock.
        playback.unplayable = true;
        _output->Release(*channel);
    }
}

void AudioSystem::Mix(const Playback& playback) const
{
    const AudioSource& source = *playback.source;
    float gain = source.Volume() * Gain(MixerGroup::Master);
    // A source that is in the master group itself must not have that level applied twice.
    if (source.Group() != MixerGroup::Master)
        gain *= Gain(source.Group());

    Vec3 offset{};
    if (source.IsPositional() && !_listeners.empty()) {
        const SceneObject& ears = _listeners.back()->Object();
        const Vec3 toSource = source.Object().Position() - ears.Position();
        const float distance = glm::length(toSource);
        gain *= source.Falloff(distance);
        // Undoing the rotation of the ears turns a direction in the world into one seen from the
        // listener.
        if (distance > HeadRadius)
            offset = glm::inverse(ears.Rotation()) * toSource;
    }
    playback.channel->Mix(gain, source.Pitch(), offset);
}

float AudioSystem::Gain(MixerGroup group) const
{
    const float decibels = Decibels(group);
    // Every 20 decibels are a factor of ten: -20 gives 0.1 and 20 gives 10. The floor is made a
    // true 0, where the formula would leave 0.0001.
    return decibels > SilentDecibels ? std::pow(10.0f, decibels / 20) : 0;
}

void RegisterAudioTypes(TypeCatalog& catalog)
{
    catalog.Add<AudioListener, AudioMixer, AudioSource>();
    catalog.AddFileType<AudioClip>(".ogg");
}

} // namespace Engine
