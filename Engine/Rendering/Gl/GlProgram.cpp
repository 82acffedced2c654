/*
 * Builds a program from two sources and remembers where its uniforms are. The constructor attaches
 * both stages, links them and only then looks up locations, which a program has once it is linked.
 */
#include "Engine/Rendering/Gl/GlProgram.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace Engine {
namespace {

using Report = std::array<char, 1024>;

void Attach(GLuint program, GLenum stage, std::string_view preamble, const char* source)
{
    // GLSL ES wants the version ahead of everything else, so the preamble with its defines can
    // only follow it.
    const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", preamble, source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    Report report{};
    glGetShaderInfoLog(shader, report.size(), nullptr, report.data());
    // This only marks the shader for deletion: it lives on while it is attached to the program.
    glDeleteShader(shader);
    if (!isCompiled)
        throw std::runtime_error(fmt::format("a shader does not compile: {}", report.data()));
}

} // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource, std::string_view preamble)
    : _name(glCreateProgram())
{
    Attach(_name, GL_VERTEX_SHADER, preamble, vertexSource);
    Attach(_name, GL_FRAGMENT_SHADER, preamble, fragmentSource);
    glLinkProgram(_name);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        Report report{};
        glGetProgramInfoLog(_name, report.size(), nullptr, report.data());
        throw std::runtime_error(fmt::format("the shaders do not link: {}", report.data()));
    }
    _transform = Find("uTransform");
}

GLint GlProgram::Find(const char* name) const
{
    // Compares the text, not the pointers, so equal names from different places share one entry.
    const auto known = std::ranges::find(_locations, std::string_view(name),
                                         [](const auto& entry) { return std::string_view(entry.first); });
    if (known != _locations.end())
        return known->second;
    // A missing name is stored too, as -1, which the glUniform calls ignore.
    return _locations.emplace_back(name, glGetUniformLocation(_name, name)).second;
}

} // namespace Engine
