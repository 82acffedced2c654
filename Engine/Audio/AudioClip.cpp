/*
 * Keeps a sound compressed: loading reads its headers into a shared `OggFile`, and the check
 * decodes it once to prove it playable.
 */
#include "Engine/Audio/AudioClip.h"

#include "Engine/Audio/OggDecoder.h"

#include <array>

namespace Engine {

float AudioClip::Length() const
{
    return _sound->seconds;
}

void AudioClip::Read(const DataNode& node)
{
    node.Fail("a sound is an .ogg file");
}

void AudioClip::ReadBytes(std::string bytes)
{
    _sound = std::make_shared<OggFile>(std::move(bytes));
}

void AudioClip::Check()
{
    OggDecoder decoder(_sound);
    std::array<short, 4096> samples;
    std::size_t decoded = 0;
    // The samples themselves are thrown away; only their number counts.
    while (const std::size_t count = decoder.Decode(samples))
        decoded += count;
    if (decoded == 0)
        throw DataError("the sound cannot be decoded");
}

} // namespace Engine
