#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Rendering/Gl/GlObject.h"

namespace Engine {

/// Somewhere off screen to draw into, with a depth buffer.
class GlSurface {
public:
    /// With one sample its colours are a texture; with more they must be resolved into another surface.
    explicit GlSurface(int samples = 1) : _samples(samples) {}

    /// Makes it the place of drawing, at this size.
    void Bind(glm::ivec2 size);
    /// Makes `framebuffer` the place of drawing, and leaves this surface undefined. Several samples resolve only into
    /// the very same format, which another surface has and the screen may not.
    void CopyInto(GLuint framebuffer) const;

    bool HasStorage() const { return _size != glm::ivec2(0); }
    GLuint Framebuffer() const { return _framebuffer; }
    GLuint Colors() const { return _texture; }

private:
    int _samples;
    glm::ivec2 _size{0};
    GlFramebuffer _framebuffer;
    GlTexture _texture;
    GlRenderbuffer _sampledColors;
    GlRenderbuffer _depth;
};

} // namespace Engine
