/*
 * Plays one sound at a time on an OpenAL source, streaming it through a small set of buffers.
 * Start only prepares the decoder; Feed must then be called again and again, as it refills the
 * buffers, starts or resumes the source and notices the end. Each buffer is either queued on the
 * source or listed as spare, and the sound is over once all of them are spare.
 */
#include "Engine/Audio/AudioChannel.h"

#include <AL/al.h>

namespace Engine {
namespace {

ALint Query(ALuint source, ALenum what)
{
    ALint answer = 0;
    alGetSourcei(source, what, &answer);
    return answer;
}

// Works in place: the write at `index` never passes the reads at twice that index. The pair 100
// and 300 becomes 200, added as int so that the sum cannot overflow.
std::span<short> MixToMono(std::span<short> stereo)
{
    const auto mono = stereo.first(stereo.size() / 2);
    for (std::size_t index = 0; index < mono.size(); ++index)
        mono[index] = static_cast<short>((stereo[2 * index] + stereo[2 * index + 1]) / 2);
    return mono;
}

} // namespace

AudioChannel::AudioChannel()
{
    alGenSources(1, &_source);
    // Positions count from the listener, which is why Mix takes an offset.
    alSourcei(_source, AL_SOURCE_RELATIVE, AL_TRUE);
    alGenBuffers(BufferCount, _buffers.data());
    // Fills the list of spare buffers for the first time.
    Stop();
}

AudioChannel::~AudioChannel()
{
    // The source goes first, because OpenAL refuses to delete buffers that are still queued.
    alDeleteSources(1, &_source);
    alDeleteBuffers(BufferCount, _buffers.data());
}

void AudioChannel::Start(const Cue& cue)
{
    Stop();
    if (!IsPreparedFor(*cue.sound))
        _decoder.emplace(cue.sound);
    // A decoder that is used again may stand anywhere in the sound.
    _decoder->Seek(cue.startSeconds);
    _cue = cue;
    _busy = true;
    _decodedAll = false;
}

void AudioChannel::Stop()
{
    alSourceStop(_source);
    // Clears the whole queue at once, which OpenAL allows only for a source that is not playing or
    // paused.
    alSourcei(_source, AL_BUFFER, AL_NONE);
    _spareBuffers.assign(_buffers.begin(), _buffers.end());
    _busy = false;
    _paused = false;
}

// Ending a pause only clears the flag. The next Feed finds the source not playing and resumes it.
void AudioChannel::SetPaused(bool paused)
{
    _paused = paused;
    if (paused)
        alSourcePause(_source);
}

void AudioChannel::Mix(float gain, float pitch, Vec3 offset)
{
    alSourcef(_source, AL_GAIN, gain);
    alSourcef(_source, AL_PITCH, pitch);
    // The library's listener looks down -Z.
    alSource3f(_source, AL_POSITION, offset.x, offset.y, -offset.z);
}

void AudioChannel::Feed()
{
    if (!_busy || _paused)
        return;

    // Asked first: a source that runs dry after the played buffers were taken back would repeat the others.
    const bool isPlaying = Query(_source, AL_SOURCE_STATE) == AL_PLAYING;
    for (int played = Query(_source, AL_BUFFERS_PROCESSED); played > 0; --played)
        alSourceUnqueueBuffers(_source, 1, &_spareBuffers.emplace_back());
    // The limit spreads the decoding over several calls.
    for (int i = 0; i < BuffersPerFeed && !_decodedAll && !_spareBuffers.empty(); ++i)
        QueueNextBuffer();

    if (_spareBuffers.size() == _buffers.size())
        Stop();
    else if (!isPlaying)
        alSourcePlay(_source);
}

// Fills as much as it can across short reads and loop ends, and returns a shorter span only when
// the sound is over.
std::span<short> AudioChannel::Decode(std::span<short> samples)
{
    std::size_t filled = 0;
    while (filled < samples.size() && !_decodedAll) {
        std::size_t count = _decoder->Decode(samples.subspan(filled));
        // If nothing comes even after going back to the start, the sound is empty and counts as
        // finished, or the loop would never end.
        if (count == 0 && _cue.loop) {
            _decoder->Seek(0);
            count = _decoder->Decode(samples.subspan(filled));
        }
        filled += count;
        _decodedAll = count == 0;
    }
    return samples.first(filled);
}

void AudioChannel::QueueNextBuffer()
{
    const OggFile& sound = *_cue.sound;
    std::array<short, FramesPerBuffer * 2> storage;
    auto samples = Decode(std::span(storage).first(static_cast<std::size_t>(FramesPerBuffer * sound.channels)));
    // Leaves before a spare buffer is taken, so that Feed's count of spare buffers stays right.
    if (samples.empty())
        return;
    ALenum format = sound.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    if (format == AL_FORMAT_STEREO16 && _cue.mixToMono) {
        samples = MixToMono(samples);
        format = AL_FORMAT_MONO16;
    }

    const ALuint buffer = _spareBuffers.back();
    _spareBuffers.pop_back();
    // OpenAL copies the samples, so the local storage may go afterwards.
    alBufferData(buffer, format, samples.data(), static_cast<ALsizei>(samples.size_bytes()), sound.sampleRate);
    alSourceQueueBuffers(_source, 1, &buffer);
}

} // namespace Engine
