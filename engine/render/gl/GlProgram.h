#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"

namespace jorvel {

// A linked vertex and fragment shader. Uniforms are set on the program in use through the
// locations Location gives, looked up once rather than by name per draw; the uniform block
// "Frame", when a shader declares it, reads from binding point frameBinding.
class GlProgram {
public:
    static constexpr unsigned int frameBinding = 0;

    // Throws std::runtime_error with the compiler's log when a stage does not compile or link.
    GlProgram(const std::string& name, const std::string& vertexSource, const std::string& fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const;
    // -1 for a uniform the shader does not use; setting that is ignored.
    int Location(const char* uniform) const;
    static void Set(int location, int value);
    static void Set(int location, float value);
    static void Set(int location, Vector2 value);
    static void Set(int location, Vector3 value);
    // Alpha dropped.
    static void Set(int location, Color value);
    static void Set(int location, const Matrix4x4& value);

private:
    unsigned int id_ = 0;
};

}  // namespace jorvel
