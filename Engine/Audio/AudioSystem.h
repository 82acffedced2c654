#pragma once

#include "Engine/Audio/MixerGroup.h"
#include "Engine/Core/Ambient.h"
#include "Engine/Core/Ref.h"

#include <memory>
#include <span>
#include <vector>

namespace Engine {

class AudioChannel;
class AudioClip;
class AudioListener;
class AudioOutput;
class AudioSource;
class TypeCatalog;

/// Everything that is sounding. Each sound runs by the frame clock, whether or not there is an output to hear it on.
class AudioSystem : public Ambient<AudioSystem> {
public:
    enum class Output { None, Speakers, Loopback };

    /// One clip being played by one source.
    struct Voice {
        Ref<AudioSource> source;
        std::shared_ptr<AudioClip> clip;
        float position = 0;
        bool isOwnClip = false;
        bool loop = false;
    };

    explicit AudioSystem(Output output = Output::None);
    ~AudioSystem();

    /// What is playing goes on there. An output that cannot be opened gives one warning and silence.
    void SwitchTo(Output output);
    /// What the loopback mixed in the last frame: left and right samples in turn.
    std::span<const float> Mixed() const;

    /// Once a frame, with its real time.
    void Update(float seconds);
    /// Holds the sounds that are playing now. Later ones, such as a click on an ad, are heard.
    void SetPaused(bool paused);

    float Decibels(MixerGroup group) const { return _decibels[static_cast<int>(group)]; }
    void SetDecibels(MixerGroup group, float decibels);

    /// A source's own clip replaces the one that it was playing.
    void Start(Voice voice);
    void Stop(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;
    void AddListener(AudioListener& listener);
    void RemoveListener(AudioListener& listener);

private:
    struct Playback : Voice {
        AudioChannel* channel = nullptr;
        bool begun = false;
        bool paused = false;
        bool unplayable = false;
    };

    template <class Predicate>
    void CutOff(Predicate matches);
    void Advance(float seconds);
    void Connect(Playback& playback);
    void Mix(const Playback& playback) const;
    float Gain(MixerGroup group) const;

    std::unique_ptr<AudioOutput> _output;
    std::vector<Playback> _playbacks;
    std::vector<Ref<AudioListener>> _listeners;
    std::array<float, NamesOf(MixerGroup{}).size()> _decibels{};
    bool _paused = false;
};

void RegisterAudioTypes(TypeCatalog& catalog);

} // namespace Engine
