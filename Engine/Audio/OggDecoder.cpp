/*
 * Wraps an stb_vorbis decoder that reads straight from the bytes of the shared file, which
 * `_sound` keeps alive for it.
 */
#include "Engine/Audio/OggDecoder.h"

#include "Engine/Core/Value.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace Engine {

OggDecoder::OggDecoder(std::shared_ptr<const OggFile> sound)
    : _sound(std::move(sound)),
      _vorbis(stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(_sound->bytes.data()),
                                     static_cast<int>(_sound->bytes.size()), nullptr, nullptr))
{
    if (!_vorbis)
        throw DataError("the sound cannot be decoded");
}

OggDecoder::~OggDecoder()
{
    stb_vorbis_close(_vorbis);
}

void OggDecoder::Seek(float seconds)
{
    // The library seeks by sample frame: 1.5 seconds at 44,100 Hz is frame 66,150.
    if (seconds > 0)
        stb_vorbis_seek(_vorbis, static_cast<unsigned>(seconds * static_cast<float>(_sound->sampleRate)));
    else
        stb_vorbis_seek_start(_vorbis);
}

std::size_t OggDecoder::Decode(std::span<short> samples)
{
    const int channels = _sound->channels;
    const int capacity = static_cast<int>(samples.size());
    // The library returns frames, not single samples: 1,024 stereo frames make 2,048.
    return stb_vorbis_get_samples_short_interleaved(_vorbis, channels, samples.data(), capacity) * channels;
}

} // namespace Engine
