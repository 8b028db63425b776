#pragma once

#include <string_view>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/base/Math.h"
#include "engine/render/DrawStats.h"

// Owners of GL objects. Making or destroying one needs the context to be current.

namespace sh::gl {

template <class Kind>
class Handle {
public:
    Handle() { Kind::Create(&_id); }
    Handle(Handle&& other) noexcept : _id(std::exchange(other._id, 0)) {}
    ~Handle() { Kind::Destroy(&_id); }

    Handle& operator=(Handle&& other) noexcept {
        std::swap(_id, other._id);
        return *this;
    }

    operator GLuint() const { return _id; }

private:
    GLuint _id = 0;
};

// NOLINTBEGIN(bugprone-macro-parentheses): the name is pasted into names, which parentheses would break
#define SH_GL_HANDLE(Name)                                                                                             \
    struct Name##Kind {                                                                                                \
        static void Create(GLuint* id) { glGen##Name##s(1, id); }                                                      \
        static void Destroy(const GLuint* id) { glDelete##Name##s(1, id); }                                            \
    };                                                                                                                 \
    using Name = Handle<Name##Kind>
// NOLINTEND(bugprone-macro-parentheses)

SH_GL_HANDLE(Buffer);
SH_GL_HANDLE(Texture);
SH_GL_HANDLE(VertexArray);
SH_GL_HANDLE(Framebuffer);
SH_GL_HANDLE(Renderbuffer);

#undef SH_GL_HANDLE

class Program {
public:
    /// The sources come without a version line or default precisions. Throws when they do not compile.
    Program(std::string_view vertexSource, std::string_view fragmentSource);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(_id); }

    void Use() const { glUseProgram(_id); }

    // These set a uniform of the program, which must be in use.
    void Set(const char* name, int value) const { glUniform1i(Locate(name), value); }
    void Set(const char* name, float value) const { glUniform1f(Locate(name), value); }
    void Set(const char* name, Vec2 value) const { glUniform2fv(Locate(name), 1, &value.x); }
    void Set(const char* name, Vec3 value) const { glUniform3fv(Locate(name), 1, &value.x); }
    void Set(const char* name, Vec4 value) const { glUniform4fv(Locate(name), 1, &value.x); }
    void Set(const char* name, const Mat4& value) const { glUniformMatrix4fv(Locate(name), 1, GL_FALSE, &value[0].x); }

private:
    GLint Locate(const char* name) const { return glGetUniformLocation(_id, name); }

    GLuint _id;
};

void BindTexture(int unit, GLuint texture);
/// Gives a new texture its size and format, one level and clamped edges, and leaves it bound.
void AllocateTexture(GLuint texture, GLenum format, int width, int height, GLenum filter);

} // namespace sh::gl
