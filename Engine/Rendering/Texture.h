#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Rendering/Image.h"

namespace Engine {

/// A picture from a PNG file, and the base of those made at run time. A file stays compressed until it is drawn.
class Texture : public Asset {
public:
    /// In pixels.
    virtual glm::ivec2 Size() const { return _size; }
    /// A copy of the pixels. A damaged file is logged, and reads as one glaring pixel.
    virtual Image ReadPixels() const;
    /// Grows whenever the pixels change.
    virtual std::uint64_t Version() const { return 0; }
    /// Whether a surface tiles it. One that is laid once over a face must not bleed its far edge into the near one.
    virtual bool Tiles() const { return true; }

    void ReadBytes(std::string bytes) override;
    void Check() override;

private:
    std::string _png;
    glm::ivec2 _size{1};
};

} // namespace Engine
