#pragma once

#include <string>

namespace Engine {

/// An Ogg Vorbis file in memory, still compressed.
struct OggFile {
    /// Checks every page and reads the format and the length from their headers, without decoding any sound.
    /// Throws a `DataError` for a file that is damaged, cut short or something else.
    explicit OggFile(std::string contents);

    std::string bytes;
    int channels = 0;
    int sampleRate = 0;
    float seconds = 0;
};

} // namespace Engine
