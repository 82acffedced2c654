/*
 * Opens an OpenAL device, either the default speakers or a loopback, and lends out channels on it.
 * A channel is acquired, started by its borrower and then fed by `Update`. `Release` only lifts
 * the claim: the slot is lent again once its channel is no longer busy. The slots are declared
 * after the connection and so are destroyed before it, while the context still exists.
 */
#include "Engine/Audio/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>

namespace Engine {
namespace {

constexpr size_t MaxChannels = 32;
constexpr int LoopbackRate = 48'000;

/// While it lives, nothing reaches standard error. Without a sound card the drivers fill a screen with complaints.
class QuietStandardError {
public:
    QuietStandardError()
    {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }

    ~QuietStandardError()
    {
        dup2(_original, STDERR_FILENO);
        close(_original);
    }

private:
    // Initialized before the constructor's body runs, so it still refers to the real standard
    // error.
    int _original = dup(STDERR_FILENO);
};

} // namespace

struct AudioOutput::Connection {
    // A device or context that could not be opened stays null, and `Over` turns either case into a
    // null output.
    Connection(ALCdevice* opened, const ALCint* attributes, bool loopback)
        : device(opened), context(opened ? alcCreateContext(opened, attributes) : nullptr), isLoopback(loopback)
    {
    }

    ~Connection()
    {
        if (context) {
            // A context must not be current when it is destroyed, and the device must outlive it.
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device)
            alcCloseDevice(device);
    }

    ALCdevice* device;
    ALCcontext* context;
    bool isLoopback;
};

std::unique_ptr<AudioOutput> AudioOutput::OpenSpeakers()
{
    const QuietStandardError quiet;
    return Over(std::make_unique<Connection>(alcOpenDevice(nullptr), nullptr, false));
}

std::unique_ptr<AudioOutput> AudioOutput::OpenLoopback()
{
    const QuietStandardError quiet;
    // Attribute and value in pairs, ended by a zero. `Update` relies on this format: `_mixed`
    // holds two floats per frame.
    constexpr ALCint Format[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 LoopbackRate,
                                 0};
    return Over(std::make_unique<Connection>(alcLoopbackOpenDeviceSOFT(nullptr), Format, true));
}

std::unique_ptr<AudioOutput> AudioOutput::Over(std::unique_ptr<Connection> connection)
{
    return std::unique_ptr<AudioOutput>(connection->context ? new AudioOutput(std::move(connection)) : nullptr);
}

AudioOutput::AudioOutput(std::unique_ptr<Connection> connection) : _connection(std::move(connection))
{
    alcMakeContextCurrent(_connection->context);
    // Sources work out their own loudness; the library only gives them a direction.
    alDistanceModel(AL_NONE);
}

AudioOutput::~AudioOutput() = default;

AudioChannel* AudioOutput::Acquire(const OggFile& sound)
{
    Slot* best = nullptr;
    // The first idle slot is taken unless a later one already has a decoder for this sound.
    for (Slot& slot : _slots) {
        if (!slot.acquired && !slot.channel.IsBusy() && (!best || slot.channel.IsPreparedFor(sound)))
            best = &slot;
    }
    // A new channel is cheaper in the long run than making two sounds take turns at one decoder.
    if (!(best && best->channel.IsPreparedFor(sound)) && _slots.size() < MaxChannels)
        best = &_slots.emplace_back();
    if (!best)
        return nullptr;
    best->acquired = true;
    // The pointer stays valid as more slots are added, because a deque does not move its elements
    // when it grows at the end.
    return &best->channel;
}

void AudioOutput::Release(AudioChannel& channel)
{
    for (Slot& slot : _slots) {
        if (&slot.channel == &channel)
            slot.acquired = false;
    }
}

void AudioOutput::Update(float seconds)
{
    for (Slot& slot : _slots)
        slot.channel.Feed();
    if (!_connection->isLoopback)
        return;
    // A 60th of a second is 800 frames, and so 1,600 floats.
    const auto frames = static_cast<ALCsizei>(std::lround(seconds * LoopbackRate));
    _mixed.resize(2 * static_cast<size_t>(frames));
    alcRenderSamplesSOFT(_connection->device, _mixed.data(), frames);
}

} // namespace Engine
