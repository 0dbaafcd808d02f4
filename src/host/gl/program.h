#pragma once

#include <string_view>

#include <GLES3/gl3.h>

namespace Host {

/// A linked pair of shaders.
class Program {
public:
    /// `prelude` goes before both sources. Throws `std::runtime_error` with the driver's words when they are refused.
    Program(std::string_view prelude, std::string_view vertexSource, std::string_view fragmentSource);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    void Use() const { glUseProgram(_name); }
    /// Setting a uniform that the shaders do not use does nothing.
    GLint Uniform(const char* name) const { return glGetUniformLocation(_name, name); }

private:
    GLuint _name;
};

} // namespace Host
