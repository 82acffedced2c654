#include "Engine/Rendering/Gl/GlResources.h"

#include "Engine/Rendering/Model.h"
#include "Engine/Rendering/RenderTarget.h"

#include <vector>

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

void GlResources::Bind(const Model& model)
{
    Mesh& mesh = _meshes.Of(model);
    glBindVertexArray(mesh.layout);
    if (std::exchange(mesh.isFilled, true))
        return;

    using Vertex = Model::Vertex;
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(model.Vertices())), model.Vertices().data(), GL_STATIC_DRAW);
    SetAttribute<Vertex>(0, 3, GL_FLOAT, offsetof(Vertex, position));
    SetAttribute<Vertex>(1, 3, GL_FLOAT, offsetof(Vertex, normal));
    SetAttribute<Vertex>(2, 2, GL_FLOAT, offsetof(Vertex, uv));
    SetAttribute<Vertex>(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    SetAttribute<Vertex>(4, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, emission));

    std::vector<GLuint> indices;
    for (const Model::Section& section : model.Sections())
        indices.insert(indices.end(), section.indices.begin(), section.indices.end());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(indices))), indices.data(),
                 GL_STATIC_DRAW);
}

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
        SetSampling(GL_TEXTURE_2D, GL_LINEAR_MIPMAP_NEAREST, GL_REPEAT);
    else
        SetSampling(GL_TEXTURE_2D, GL_LINEAR_MIPMAP_LINEAR, GL_CLAMP_TO_EDGE);
}

GlSurface& GlResources::SurfaceOf(const RenderTarget& target)
{
    return _targets.Of(target);
}

void GlResources::FreeUnused()
{
    _meshes.FreeUnused();
    _surfacePictures.FreeUnused();
    _flatPictures.FreeUnused();
    _targets.FreeUnused();
}

} // namespace Engine
