#pragma once

#include "Engine/Audio/OggFile.h"

#include <memory>
#include <span>

struct stb_vorbis;

namespace Engine {

/// Turns an `OggFile` into samples, a piece at a time.
class OggDecoder {
public:
    /// Throws a `DataError` if the sound cannot be decoded.
    explicit OggDecoder(std::shared_ptr<const OggFile> sound);
    OggDecoder(const OggDecoder&) = delete;
    OggDecoder& operator=(const OggDecoder&) = delete;
    ~OggDecoder();

    const OggFile& Sound() const { return *_sound; }
    void Seek(float seconds);
    /// Writes the next samples, the channels in turn, and returns how many; 0 at the end.
    std::size_t Decode(std::span<short> samples);

private:
    std::shared_ptr<const OggFile> _sound;
    stb_vorbis* _vorbis;
};

} // namespace Engine
