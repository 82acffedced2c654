#include "Engine/Rendering/Gl/GlResources.h"

#include "Engine/Rendering/RenderTarget.h"

namespace Engine {
namespace {

void Premultiply(Image& image)
{
    for (Pixel& pixel : image.pixels) {
        if (pixel.a == UINT8_MAX)
            continue;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<std::uint8_t>(*channel * pixel.a / UINT8_MAX);
    }
}

} // namespace

void GlResources::Bind(const Texture& texture, Use use)
{
    // A target that no camera has drawn yet has no storage, which would show as solid black. Its own pixels are clear.
    if (const auto* target = dynamic_cast<const RenderTarget*>(&texture); target && SurfaceOf(*target).HasStorage()) {
        glBindTexture(GL_TEXTURE_2D, SurfaceOf(*target).Colors());
        return;
    }
    Picture& picture = (use == Use::Surface ? _surfacePictures : _flatPictures).Of(texture);
    glBindTexture(GL_TEXTURE_2D, picture.texture);
    if (picture.version == texture.Version())
        return;
    picture.version = texture.Version();

    Image image = texture.ReadPixels();
    Premultiply(image);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.size.x, image.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    // Blending two levels doubles the cost of a pixel, which small pictures can afford and whole walls cannot.
    if (use == Use::Surface)
        SetSampling(GL_TEXTURE_2D, GL_LINEAR_MIPMAP_NEAREST, texture.Tiles() ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    else
        SetSampling(GL_TEXTURE_2D, GL_LINEAR_MIPMAP_LINEAR, GL_CLAMP_TO_EDGE);
}

GlSurface& GlResources::SurfaceOf(const RenderTarget& target)
{
    return _targets.Of(target);
}

void GlResources::FreeUnused()
{
    _models.FreeUnused();
    _surfacePictures.FreeUnused();
    _flatPictures.FreeUnused();
    _targets.FreeUnused();
}

} // namespace Engine
