/*
 * Compiles two shader sources behind a common header and prelude, links them into one GL program,
 * and turns a refusal into an exception that carries the driver's logs.
 */
#include "host/gl/program.h"

#include <array>
#include <stdexcept>
#include <string>

namespace Host {
namespace {

// GLSL ES wants the #version line before anything else, so preludes and sources must not bring
// their own.
constexpr std::string_view kHeader = "#version 300 es\nprecision highp float;\n";

/// Returns the compiler's remarks.
std::string Attach(GLuint program, GLenum stage, std::string_view prelude, std::string_view source) {
    const std::string text = std::string(kHeader).append(prelude).append(source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    std::array<char, 1024> remarks{};
    glGetShaderInfoLog(shader, remarks.size(), nullptr, remarks.data());
    glAttachShader(program, shader);
    // Only marks the shader for deletion: it lives on for as long as it is attached to the
    // program.
    glDeleteShader(shader);
    return remarks.data();
}

} // namespace

Program::Program(std::string_view prelude, std::string_view vertexSource, std::string_view fragmentSource)
    : _name(glCreateProgram()) {
    std::string remarks = Attach(_name, GL_VERTEX_SHADER, prelude, vertexSource);
    remarks += Attach(_name, GL_FRAGMENT_SHADER, prelude, fragmentSource);
    // Linking fails when either stage did not compile, so the link status alone decides and the
    // compile logs merely explain it.
    glLinkProgram(_name);

    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, 1024> linkRemarks{};
        glGetProgramInfoLog(_name, linkRemarks.size(), nullptr, linkRemarks.data());
        // The destructor does not run when a constructor throws, so the name is released here.
        glDeleteProgram(_name);
        throw std::runtime_error("The graphics driver refused a shader: " + remarks + linkRemarks.data());
    }
}

Program::~Program() {
    glDeleteProgram(_name);
}

} // namespace Host
