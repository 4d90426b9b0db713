/*
 * Compiles a vertex and a fragment shader, links them and sets uniforms on the result. A
 * constructor that returns leaves a linked program; one that fails deletes the GL objects made so
 * far and throws with the driver's log. The Set overloads act on whichever program is in use, so
 * Use comes first.
 */
#include "engine/render/gl/GlProgram.h"

#include <epoxy/gl.h>

#include <stdexcept>

namespace jorvel {

namespace {

// Goes in front of each source, as #version must come first in a shader; the sources themselves
// must not carry one.
constexpr const char* kVersion = "#version 330 core\n";

GLuint Compile(const std::string& name, GLenum stage, const std::string& source) {
    GLuint shader = glCreateShader(stage);
    const char* parts[2] = {kVersion, source.c_str()};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw std::runtime_error("Shader " + name + (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                             " does not compile: " + log);
}

}  // namespace

GlProgram::GlProgram(const std::string& name, const std::string& vertexSource, const std::string& fragmentSource) {
    GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    try {
        fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the first shader has to be
        // deleted here.
        glDeleteShader(vertex);
        throw;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vertex);
    glAttachShader(id_, fragment);
    glLinkProgram(id_);
    // An attached shader is only marked for deletion here and goes when the program does.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE) {
        GLuint block = glGetUniformBlockIndex(id_, "Frame");
        // A program without an active block of that name yields GL_INVALID_INDEX and needs no
        // binding.
        if (block != GL_INVALID_INDEX) glUniformBlockBinding(id_, block, frameBinding);
        return;
    }
    char log[2048] = {};
    glGetProgramInfoLog(id_, sizeof log, nullptr, log);
    glDeleteProgram(id_);
    throw std::runtime_error("Shader " + name + " does not link: " + log);
}

GlProgram::~GlProgram() { glDeleteProgram(id_); }

void GlProgram::Use() const { glUseProgram(id_); }

int GlProgram::Location(const char* uniform) const { return glGetUniformLocation(id_, uniform); }

void GlProgram::Set(int location, int value) { glUniform1i(location, value); }

void GlProgram::Set(int location, float value) { glUniform1f(location, value); }

void GlProgram::Set(int location, Vector2 value) { glUniform2f(location, value.x, value.y); }

void GlProgram::Set(int location, Vector3 value) { glUniform3f(location, value.x, value.y, value.z); }

void GlProgram::Set(int location, Color value) { glUniform3f(location, value.r, value.g, value.b); }

void GlProgram::Set(int location, const Matrix4x4& value) { glUniformMatrix4fv(location, 1, GL_FALSE, value.m); }

}  // namespace jorvel
