#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/serialize/Asset.h"

namespace jorvel {

// How a surface is drawn, with named properties the way shaders name them. A value: copying
// one gives an independent material (a renderer's own instance copies its shared one).
// Loaded from content/materials/NAME.json:
//   {"shader": "Lit", "colors": {"_Color": [1, 1, 1, 1]}, "floats": {...}, "vectors": {...},
//    "keywords": ["_EMISSION"]}
class Material final : public Asset {
public:
    // Lit and Unlit read "_Color", plus "_EmissionColor" while "_EMISSION" is enabled;
    // Transparent is Lit blended by the colour's alpha, Additive is Unlit added onto what lies
    // behind; Sky reads "_StartColor" (bottom) and "_EndColor" (top).
    enum class Shader { Lit, Unlit, Transparent, Additive, Sky };

    explicit Material(Shader shader = Shader::Lit, std::string name = {});

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Shader shader() const { return shader_; }
    // The shader's colours it has not been given are set to its defaults.
    void SetShader(Shader shader);
    // Drawn after the opaque scene, ordered back to front.
    bool transparent() const { return shader_ == Shader::Transparent || shader_ == Shader::Additive; }

    bool HasProperty(std::string_view name) const;
    // Unset properties read as zero (a colour as transparent black).
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color value);
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    Vector4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, Vector4 value);

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;

    // "_Color", and the emission the shader adds: "_EmissionColor" while "_EMISSION" is on.
    Color color() const { return GetColor("_Color"); }
    Color drawnEmission() const;

private:
    template <class T>
    using Properties = std::vector<std::pair<std::string, T>>;

    std::string name_;
    Shader shader_;
    Properties<Color> colors_;
    Properties<float> floats_;
    Properties<Vector4> vectors_;
    std::vector<std::string> keywords_;
};

}  // namespace jorvel
