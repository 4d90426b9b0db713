#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"

namespace jorvel {

// A linked vertex and fragment shader. Uniforms are set by name on the program in use; the
// uniform block "Frame", when a shader declares it, reads from binding point frameBinding.
class GlProgram {
public:
    static constexpr unsigned int frameBinding = 0;

    // `defines` are names to #define before the sources. Throws std::runtime_error with the
    // compiler's log when a stage does not compile or link.
    GlProgram(const std::string& name, const std::string& vertexSource, const std::string& fragmentSource,
              const std::string& defines = {});
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const;
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vector2 value) const;
    void Set(const char* uniform, Vector3 value) const;
    // Alpha dropped.
    void Set(const char* uniform, Color value) const;
    void Set(const char* uniform, const Matrix4x4& value) const;

private:
    int Location(const char* uniform) const;

    unsigned int id_ = 0;
};

}  // namespace jorvel
