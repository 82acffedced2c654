/*
 * Ties OpenGL names to the lifetime of C++ objects and wraps a few calls that act on whatever is
 * bound at the time. Creation and deletion both call OpenGL, so a context must be current at
 * either end of an object's life.
 */
#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <initializer_list>

namespace Engine {

/// Owns the name of one OpenGL object.
template <auto Create, auto Delete>
class GlObject {
public:
    GlObject() { Create(1, &_name); }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject() { Delete(1, &_name); }

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

/// For the texture bound to `target`.
inline void SetSampling(GLenum target, GLint minification, GLint wrap)
{
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, minification);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // The third axis counts only for 3D textures such as the light grid; a 2D texture ignores it.
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R})
        glTexParameteri(target, axis, wrap);
}

/// For the bound vertex array and buffer. Bytes are read as 0 to 1.
template <class Vertex>
void SetAttribute(GLuint location, GLint count, GLenum type, std::size_t offset)
{
    glEnableVertexAttribArray(location);
    // Any type but float is normalised, so a byte of 255 arrives as 1.0.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

inline void DrawTriangles(std::size_t firstIndex, std::size_t indexCount)
{
    // With an index buffer bound, the pointer is an offset in bytes: first index 6 becomes 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(firstIndex * sizeof(GLuint)));
}

} // namespace Engine
