#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Rendering/Gl/GlObject.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// A linked pair of shaders. The setters work on the program in use, and pass over names that it lacks.
class GlProgram {
public:
    /// `preamble` goes before both sources. Throws when they do not compile.
    GlProgram(const char* vertexSource, const char* fragmentSource, std::string_view preamble = "");
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram() { glDeleteProgram(_name); }

    void Use() const { glUseProgram(_name); }
    /// Sets `uTransform`, which changes with every draw and so is not looked up by name.
    void SetTransform(const Mat4& value) const { glUniformMatrix4fv(_transform, 1, GL_FALSE, &value[0].x); }
    void Set(const char* name, const Mat4& value) const { glUniformMatrix4fv(Find(name), 1, GL_FALSE, &value[0].x); }
    void Set(const char* name, Vec3 value) const { glUniform3fv(Find(name), 1, &value.x); }
    void Set(const char* name, Vec2 value) const { glUniform2fv(Find(name), 1, &value.x); }
    void Set(const char* name, float value) const { glUniform1f(Find(name), value); }
    void Set(const char* name, int value) const { glUniform1i(Find(name), value); }

private:
    /// Asks the device once for each name.
    GLint Find(const char* name) const;

    GLuint _name;
    GLint _transform;
    mutable std::vector<std::pair<std::string, GLint>> _locations;
};

} // namespace Engine
