/*
 * Supplies the GLSL text for drawing meshes, streamed geometry and the sky, and for a full-screen
 * lens distortion pass. The mesh, stream and sky vertex shaders call ToDisplay and read Frame
 * members without declaring them, so frameBlock and then displayFunctions must come before them in
 * the assembled source. Grading happens in those vertex shaders; their fragment shaders receive
 * display colours and add at most a shape and a fade. lensFragment samples an already drawn
 * picture through the vUv of fullScreenVertex and needs neither shared piece.
 */
#include "engine/render/gl/GlShaderSources.h"

namespace jorvel {

// The members are one mat4 followed by vec4s, so std140 adds no padding: the matrix fills bytes 0
// to 63, uCameraForward starts at 128 and the block ends at 208. Whatever fills the buffer must
// keep this order and these offsets.
const char* const GlShaderSources::frameBlock = R"(
layout(std140) uniform Frame {
    mat4 uViewProjection;
    vec4 uToLight;
    vec4 uLightColor;       // colour times intensity
    vec4 uAmbient;
    vec4 uCameraPosition;
    vec4 uCameraForward;    // w: 1 when orthographic
    vec4 uColorFilter;      // filter times exposure
    vec4 uGrade;            // contrast, saturation, cos and sin of the hue shift
    vec4 uSkyBottom;
    vec4 uSkyTop;
};
)";

const char* const GlShaderSources::displayFunctions = R"(
// GLSL leaves normalize of a zero vector undefined (NaN on some drivers): fall back instead.
vec3 SafeNormalize(vec3 v, vec3 fallback) {
    float lengthSquared = dot(v, v);
    return lengthSquared > 1e-12 ? v * inversesqrt(lengthSquared) : fallback;
}

vec3 RotateHue(vec3 c) {
    const vec3 grey = vec3(0.57735027);
    return c * uGrade.z + cross(grey, c) * uGrade.w + grey * dot(grey, c) * (1.0 - uGrade.z);
}

// Identity below the knee, then an exponential shoulder towards 1 with matching slope, so
// authored colours stay as they are and glowing ones saturate softly.
vec3 Shoulder(vec3 c) {
    const float knee = 0.8;
    vec3 over = max(c - knee, 0.0);
    return min(c, vec3(knee)) + (1.0 - knee) * (1.0 - exp(-over / (1.0 - knee)));
}

// Grading and tone mapping, done per vertex: the scene's surfaces are flat or gently curved,
// and software GL pays for every instruction per pixel. For the same reason colours are
// interpolated in screen space: across a face the difference is far below a colour step.
vec3 ToDisplay(vec3 colour) {
    colour = RotateHue(colour * uColorFilter.rgb);
    float luma = dot(colour, vec3(0.2126, 0.7152, 0.0722));
    colour = max(mix(vec3(luma), colour, uGrade.y), 0.0);
    colour = max((colour - 0.5) * uGrade.x + 0.5, 0.0);
    return Shoulder(colour);
}
)";

// With uFirstInstance 10 and 36 vertices per copy, vertex 75 lies in copy 2, so it reads instance
// 12 from texel 72. uVerticesPerCopy must match the stored mesh and must not be zero. Wrapped
// diffuse reaches zero at a dot product of -0.45 and still gives about 0.31 at 0. Emission is
// added outside the uLit branch, so unlit surfaces glow too, and alpha bypasses grading.
const char* const GlShaderSources::meshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;

// Six texels per instance: the model matrix's columns, colour, emission. The mesh is stored
// once per instance slot, so the vertex number tells the instance: one plain draw call
// whatever the count, without the per-instance cost of instanced draws on software GL.
uniform samplerBuffer uInstances;
uniform int uFirstInstance;
uniform int uVerticesPerCopy;
// One program for lit and unlit surfaces: a software driver keeps every program's compiled
// code, and lighting per vertex costs little either way.
uniform bool uLit;

noperspective out vec4 vColor;

void main() {
    int texel = (uFirstInstance + gl_VertexID / uVerticesPerCopy) * 6;
    mat4 model = mat4(texelFetch(uInstances, texel), texelFetch(uInstances, texel + 1),
                      texelFetch(uInstances, texel + 2), texelFetch(uInstances, texel + 3));
    vec4 colour = texelFetch(uInstances, texel + 4);
    vec3 emission = texelFetch(uInstances, texel + 5).rgb;
    vec4 world = model * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;

    vec3 shaded = colour.rgb;
    if (uLit) {
        mat3 linear = mat3(model);
        // The inverse transpose of rotation times scale, without inverting: divide by scale squared.
        vec3 scaleSquared = vec3(dot(linear[0], linear[0]), dot(linear[1], linear[1]), dot(linear[2], linear[2]));
        vec3 normal = SafeNormalize(linear * (aNormal / max(scaleSquared, vec3(1e-12))), aNormal);
        vec3 toEye = uCameraForward.w > 0.5 ? -uCameraForward.xyz
                                            : SafeNormalize(uCameraPosition.xyz - world.xyz, -uCameraForward.xyz);

        // Wrapped diffuse keeps the faces turned away from the light from going flat.
        const float wrap = 0.45;
        float diffuse = clamp((dot(normal, uToLight.xyz) + wrap) / (1.0 + wrap), 0.0, 1.0);
        // Ambient a little stronger from above than from below.
        vec3 ambient = uAmbient.rgb * (0.8 + 0.25 * normal.y);
        // Bases are clamped to [0, 1]: pow of a negative number is undefined, and a face square-on
        // to an orthographic camera gives a dot product a rounding error above 1.
        vec3 halfway = SafeNormalize(uToLight.xyz + toEye, normal);
        float specular = pow(clamp(dot(normal, halfway), 0.0, 1.0), 24.0) * 0.08;
        float grazing = 1.0 - clamp(dot(normal, toEye), 0.0, 1.0);
        float rim = grazing * grazing * grazing * 0.08;

        // The 2D view looks square-on at faces the sun may not reach: a fill light from the eye,
        // strongest where the sun is weakest, keeps every side view as readable as the sunny one.
        float fill = uCameraForward.w * 0.45 * (1.0 - diffuse) * clamp(dot(normal, toEye), 0.0, 1.0);
        shaded = colour.rgb * (ambient + uLightColor.rgb * (diffuse + fill)) + uLightColor.rgb * specular +
                 (uAmbient.rgb + uLightColor.rgb) * rim;
    }
    vColor = vec4(ToDisplay(shaded + emission), colour.a);
}
)";

// GLSL 330 wants interpolation qualifiers to agree between stages, so noperspective has to change
// here and in meshVertex together.
const char* const GlShaderSources::meshFragment = R"(
noperspective in vec4 vColor;

out vec4 fragColor;

void main() {
    fragColor = vColor;
}
)";

// There is no model matrix, so positions must arrive in world space. vUv is interpolated with
// perspective, unlike the colour, so dashes and discs keep their proportions on geometry that
// recedes from the camera.
const char* const GlShaderSources::streamVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;

noperspective out vec4 vColor;
out vec2 vUv;

void main() {
    vColor = vec4(ToDisplay(aColor.rgb), aColor.a);
    vUv = aUv;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// One unit of vUv.x is a dash and its gap: 0 to 0.5 is drawn, the rest discarded. Discs need vUv
// to run from 0 to 1 across the quad. Halfway to the rim the soft disc still has about 0.86 of its
// alpha and the glow 0.25. The fade is in alpha alone, so it shows only with blending on.
const char* const GlShaderSources::streamFragment = R"(
noperspective in vec4 vColor;
in vec2 vUv;

// 0 solid, 1 dashed, 2 soft disc, 3 glow
uniform int uStyle;

out vec4 fragColor;

void main() {
    vec4 colour = vColor;
    if (uStyle == 1) {
        if (fract(vUv.x) > 0.5) discard;
    } else if (uStyle >= 2) {
        float distance = length(vUv * 2.0 - 1.0);
        if (distance >= 1.0) discard;
        float falloff = uStyle == 2 ? 1.0 - smoothstep(0.35, 1.0, distance) : (1.0 - distance) * (1.0 - distance);
        colour.a *= falloff;
    }
    fragColor = colour;
}
)";

// Needs no vertex attributes, just a draw of three vertices. The corners (-1,-1), (3,-1) and
// (-1,3) make one triangle that covers the screen, and vUv runs from 0 to 1 over the visible part.
const char* const GlShaderSources::fullScreenVertex = R"(
out vec2 vUv;

void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vUv = corner * 0.5 + 0.5;
    gl_Position = vec4(corner, 0.0, 1.0);
}
)";

// The strip takes 2 * (uBands + 1) vertices: with 4 bands that is 10, and vertices 4 and 5 form
// the edge at t 0.5, mid-screen. Depth lands on the far plane, so over a buffer cleared to 1 a
// strict less-than depth test would reject the sky.
const char* const GlShaderSources::skyVertex = R"(
// Horizontal bands across the screen drawn as a triangle strip; the gradient is evaluated per
// band edge and interpolated.
uniform int uBands;

noperspective out vec3 vColor;

void main() {
    float t = float(gl_VertexID / 2) / float(uBands);
    vec2 corner = vec2(gl_VertexID % 2 == 0 ? -1.0 : 1.0, t * 2.0 - 1.0);
    vColor = ToDisplay(mix(uSkyBottom.rgb, uSkyTop.rgb, smoothstep(0.0, 1.0, t)));
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

const char* const GlShaderSources::skyFragment = R"(
noperspective in vec3 vColor;

out vec4 fragColor;

void main() {
    fragColor = vec4(vColor, 1.0);
}
)";

// At r = 1 both branches of SourceRadius return 1, which pins the corners. With uIntensity 0.5 the
// angle is 0.7 and the factor near the centre about 0.83, so samples come from closer in and the
// middle grows. The lower bounds on r and angle prevent division by zero, also at zero intensity,
// and 1.55 keeps tan short of its pole at half pi. A zero in uAxes leaves that axis undistorted.
const char* const GlShaderSources::lensFragment = R"(
in vec2 vUv;

uniform sampler2D uSource;
uniform float uIntensity;
uniform vec2 uAxes;
uniform vec2 uCenter;
uniform float uScale;
uniform float uAspect;

out vec4 fragColor;

// Where a point at distance r from the centre (1 in the corners) takes its picture from. A
// tangent keeps the mapping monotonic at any strength, and the corners stay where they are:
// barrel distortion magnifies the middle, pincushion the edges.
float SourceRadius(float r, float angle) {
    if (uIntensity > 0.0) return tan(min(r * angle, 1.55)) / tan(angle);
    return atan(r * tan(angle)) / angle;
}

void main() {
    vec2 offset = vUv - uCenter;
    float cornerDistance = 0.5 * sqrt(uAspect * uAspect + 1.0);
    float r = max(length(offset * vec2(uAspect, 1.0)) / cornerDistance, 1e-5);
    float angle = max(abs(uIntensity) * 1.4, 1e-3);
    float factor = SourceRadius(r, angle) / r;
    vec2 stretch = mix(vec2(1.0), vec2(factor), uAxes);
    fragColor = vec4(texture(uSource, uCenter + offset * stretch / uScale).rgb, 1.0);
}
)";

}  // namespace jorvel
