/*
 * Compiles and links a vertex and a fragment shader, then sets uniforms on the result by name.
 * Build must succeed first, and Use must come before the setters, because glUniform calls write to
 * whichever program is current. Each setter goes through Location, which asks GL for a name once
 * and then answers from the map.
 */
#include "engine/desktop/GlProgram.h"

#include <GL/glew.h>

#include <array>
#include <fmt/format.h>

#include "engine/log/Debug.h"

namespace engine {

namespace {
// Returns the shader, or 0 after logging the compiler's message. The log buffer holds 1023
// characters and a terminator; longer messages are cut.
GLuint Compile(std::string_view name, GLenum stage, std::string_view source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.data();
    // A string_view need not end in a null character, so the length is passed explicitly.
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        std::array<char, 1024> log{};
        glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
        Debug::LogError(fmt::format("Renderer: the {} shader of {} does not compile: {}",
                                    stage == GL_VERTEX_SHADER ? "vertex" : "fragment", name, log.data()));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}
}  // namespace

GlProgram::~GlProgram() {
    if (m_Program) glDeleteProgram(m_Program);
}

bool GlProgram::Build(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource) {
    const GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
    const GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    // Both stages are compiled before this test, so one run reports the errors of both.
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    m_Program = glCreateProgram();
    glAttachShader(m_Program, vs);
    glAttachShader(m_Program, fs);
    glLinkProgram(m_Program);
    // Attached shaders are only marked for deletion here; GL frees them together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(m_Program, GL_LINK_STATUS, &ok);
    if (!ok) {
        std::array<char, 1024> log{};
        glGetProgramInfoLog(m_Program, static_cast<GLsizei>(log.size()), nullptr, log.data());
        Debug::LogError(fmt::format("Renderer: the {} program does not link: {}", name, log.data()));
        glDeleteProgram(m_Program);
        // Keeps the destructor from deleting the same program again.
        m_Program = 0;
        return false;
    }
    return true;
}

void GlProgram::Use() const { glUseProgram(m_Program); }

int GlProgram::Location(const char* name) {
    auto it = m_Uniforms.find(name);
    // A name the program does not use gives -1, which is stored too; GL silently ignores uniform
    // calls with that location.
    if (it == m_Uniforms.end()) it = m_Uniforms.emplace(name, glGetUniformLocation(m_Program, name)).first;
    return it->second;
}

void GlProgram::Set(const char* name, const Matrix4x4& value) {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, value.m.data());
}

void GlProgram::Set3x3(const char* name, const Matrix4x4& value) {
    // The matrix is stored by columns, so this takes the first three values of columns 0 to 2.
    // Indices 3, 7 and 11 are skipped, as is the translation column from 12 on.
    const std::array<float, 9> m3 = {value.m[0], value.m[1], value.m[2], value.m[4], value.m[5],
                                     value.m[6], value.m[8], value.m[9], value.m[10]};
    glUniformMatrix3fv(Location(name), 1, GL_FALSE, m3.data());
}

void GlProgram::Set(const char* name, Color value) { glUniform4f(Location(name), value.r, value.g, value.b, value.a); }
void GlProgram::Set(const char* name, Vector3 value) { glUniform3f(Location(name), value.x, value.y, value.z); }
void GlProgram::Set(const char* name, float value) { glUniform1f(Location(name), value); }
void GlProgram::Set(const char* name, int value) { glUniform1i(Location(name), value); }

}  // namespace engine
