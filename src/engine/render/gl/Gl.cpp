/*
 * Compiles and links shader programs, and sets up textures. Both shaders are attached and linked
 * before anything is checked, so a single exception carries the logs of all three steps.
 */
#include "engine/render/gl/Gl.h"

#include <array>
#include <stdexcept>
#include <string>

namespace sh::gl {

namespace {

// The version line has to be the very first in a shader, so this goes before any source.
constexpr std::string_view PREAMBLE = "#version 300 es\nprecision highp float;\nprecision highp int;\n";

template <class GetLog>
std::string ReadLog(GLuint object, GetLog getLog) {
    std::array<char, 2048> log{};
    getLog(object, log.size(), nullptr, log.data());
    return log.data();
}

/// Returns what the compiler had to say.
std::string AttachShader(GLuint program, GLenum kind, std::string_view source) {
    // A string_view need not end in a null, which the call below relies on.
    const std::string text = std::string(PREAMBLE).append(source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    std::string log = ReadLog(shader, glGetShaderInfoLog);
    // Only marks the shader for deletion; it lives on while it is attached to the program.
    glDeleteShader(shader);
    return log;
}

} // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource) : _id(glCreateProgram()) {
    std::string log = AttachShader(_id, GL_VERTEX_SHADER, vertexSource);
    log += AttachShader(_id, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(_id);
    GLint linked = GL_FALSE;
    // A shader that failed to compile makes the link fail too, so this one check covers both.
    glGetProgramiv(_id, GL_LINK_STATUS, &linked);
    if (linked)
        return;
    log += ReadLog(_id, glGetProgramInfoLog);
    // The destructor does not run when a constructor throws, so the program is released here.
    glDeleteProgram(_id);
    throw std::runtime_error("A shader did not compile: " + log);
}

void BindTexture(int unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

void AllocateTexture(GLuint texture, GLenum format, int width, int height, GLenum filter) {
    glBindTexture(GL_TEXTURE_2D, texture);
    // This storage is immutable: another size needs a new texture.
    glTexStorage2D(GL_TEXTURE_2D, 1, format, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

} // namespace sh::gl
