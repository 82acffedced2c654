/*
 * Allocates and binds an off-screen surface, and copies its colours elsewhere. Storage is made on
 * the first Bind with a size other than zero, and again whenever the size changes.
 */
#include "Engine/Rendering/Gl/GlSurface.h"

#include <iterator>

namespace Engine {

void GlSurface::Bind(glm::ivec2 size)
{
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    if (size == _size)
        return;
    _size = size;

    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // Zero samples gives ordinary storage, which can stand beside the texture used for
        // colours.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples > 1 ? _samples : 0, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(_depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (_samples > 1) {
        attach(_sampledColors, GL_RGBA8, GL_COLOR_ATTACHMENT0);
        // The texture gets no storage on this path; the colours stay in the renderbuffer until
        // CopyInto resolves them.
        return;
    }
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    SetSampling(GL_TEXTURE_2D, GL_LINEAR, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
}

void GlSurface::CopyInto(GLuint framebuffer) const
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // A multisampled source needs equal rectangles on both sides, so nothing is scaled.
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // A phone's GPU draws in tiles, and would otherwise write every sample back to memory.
    constexpr GLenum Attachments[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
    // Has to follow the blit, which still reads the colours.
    glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, std::size(Attachments), Attachments);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

} // namespace Engine
