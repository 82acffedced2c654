#pragma once

#include "Engine/Audio/OggDecoder.h"
#include "Engine/Core/Math.h"

#include <array>
#include <optional>
#include <vector>

namespace Engine {

/// One of the output's voices. It decodes its sound a little at a time while playing, so neither starting a line
/// nor a long tune costs a frame much time or memory.
class AudioChannel {
public:
    struct Cue {
        std::shared_ptr<const OggFile> sound;
        float startSeconds = 0;
        bool loop = false;
        /// Only a mono signal can be given a direction.
        bool mixToMono = false;
    };

    AudioChannel();
    AudioChannel(const AudioChannel&) = delete;
    AudioChannel& operator=(const AudioChannel&) = delete;
    ~AudioChannel();

    /// Sound begins with the next `Feed`. Throws a `DataError` if the sound cannot be decoded.
    void Start(const Cue& cue);
    void Stop();
    void SetPaused(bool paused);
    /// `offset` is where the sound is, seen from the listener; zero for no direction.
    void Mix(float gain, float pitch, Vec3 offset);
    /// Keeps the queue filled. Call it each frame.
    void Feed();

    bool IsBusy() const { return _busy; }
    /// Whether `Start` could reuse the decoder, which is the dearest part of starting.
    bool IsPreparedFor(const OggFile& sound) const { return _decoder && &_decoder->Sound() == &sound; }

private:
    // Over a second of sound, enough to bridge the longest frame of a scene load.
    static constexpr int BufferCount = 12;
    static constexpr int FramesPerBuffer = 4096;
    static constexpr int BuffersPerFeed = 2;

    /// The part of `samples` that was filled.
    std::span<short> Decode(std::span<short> samples);
    void QueueNextBuffer();

    unsigned _source = 0;
    std::array<unsigned, BufferCount> _buffers{};
    std::vector<unsigned> _spareBuffers;
    Cue _cue;
    std::optional<OggDecoder> _decoder;
    bool _busy = false;
    bool _paused = false;
    bool _decodedAll = false;
};

} // namespace Engine
