#pragma once

namespace jorvel {

// GLSL 330 sources, without the #version line (GlProgram adds it with any defines). Scene
// programs read the per-frame block `Frame` and turn their colours into final display colours
// themselves (grading, tone mapping), which saves a full-screen pass.
struct GlShaderSources {
    static const char* const frameBlock;
    static const char* const displayFunctions;
    static const char* const meshVertex;  // LIT selects lighting
    static const char* const meshFragment;
    static const char* const streamVertex;
    static const char* const streamFragment;
    static const char* const skyVertex;
    static const char* const skyFragment;
    static const char* const fullScreenVertex;
    static const char* const lensFragment;
};

}  // namespace jorvel
