#pragma once

#include "Engine/Assets/Asset.h"

namespace Engine {

struct OggFile;

/// A sound, from an Ogg Vorbis file. It stays compressed and is decoded as it plays.
class AudioClip : public Asset {
public:
    /// In seconds.
    float Length() const;
    const std::shared_ptr<const OggFile>& Sound() const { return _sound; }

private:
    void Read(const DataNode& node) override;
    void ReadBytes(std::string bytes) override;
    void Check() override;

    std::shared_ptr<const OggFile> _sound;
};

} // namespace Engine
