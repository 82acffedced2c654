#pragma once

#include "Engine/Audio/AudioChannel.h"

#include <deque>
#include <span>

namespace Engine {

/// The sound card, or a loopback that mixes into memory, with its channels.
class AudioOutput {
public:
    /// Null if there is no sound card.
    static std::unique_ptr<AudioOutput> OpenSpeakers();
    static std::unique_ptr<AudioOutput> OpenLoopback();

    ~AudioOutput();

    /// An idle channel, or null if all are in use. It is the caller's until `Release`, and plays on to its end after.
    AudioChannel* Acquire(const OggFile& sound);
    void Release(AudioChannel& channel);

    /// Feeds the channels. A loopback also mixes the next `seconds` of sound.
    void Update(float seconds);
    /// What a loopback mixed in its last update: left and right samples in turn.
    std::span<const float> Mixed() const { return _mixed; }

private:
    struct Connection;
    struct Slot {
        AudioChannel channel;
        bool acquired = false;
    };

    explicit AudioOutput(std::unique_ptr<Connection> connection);
    static std::unique_ptr<AudioOutput> Over(std::unique_ptr<Connection> connection);

    std::unique_ptr<Connection> _connection;
    std::deque<Slot> _slots;
    std::vector<float> _mixed;
};

} // namespace Engine
