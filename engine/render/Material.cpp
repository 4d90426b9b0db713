/*
 * Keeps a material's shader, its enabled keywords and its named colours, floats and vectors. Each
 * kind of property has its own list, searched in order by Find and written by Put, so one name can
 * exist in several kinds at once. Getters fall back to a zero value and never add an entry.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace jorvel {

namespace {

// The pointer leads into the list itself, so it must not be kept across a Put, which may
// reallocate.
template <class T>
const T* Find(const std::vector<std::pair<std::string, T>>& properties, std::string_view name) {
    for (const auto& [key, value] : properties)
        if (key == name) return &value;
    return nullptr;
}

template <class T>
void Put(std::vector<std::pair<std::string, T>>& properties, std::string_view name, T value) {
    for (auto& [key, existing] : properties)
        if (key == name) {
            existing = value;
            return;
        }
    properties.emplace_back(std::string(name), value);
}

}  // namespace

Material::Material(Shader shader, std::string name) : name_(std::move(name)), shader_(shader) { SetShader(shader); }

void Material::SetShader(Shader shader) {
    shader_ = shader;
    // Fills gaps only, so colours already set survive a change of shader. Colours of the previous
    // shader stay too: going from Lit to Sky and back keeps a custom "_Color".
    auto fill = [this](std::string_view property, Color value) {
        if (!Find(colors_, property)) Put(colors_, property, value);
    };
    if (shader == Shader::Sky) {
        fill("_StartColor", Color::white());
        fill("_EndColor", Color::white());
    } else {
        fill("_Color", Color::white());
        fill("_EmissionColor", Color::black());
    }
}

bool Material::HasProperty(std::string_view name) const {
    return Find(colors_, name) || Find(floats_, name) || Find(vectors_, name);
}

Color Material::GetColor(std::string_view name) const {
    const Color* value = Find(colors_, name);
    return value ? *value : Color::clear();
}

void Material::SetColor(std::string_view name, Color value) { Put(colors_, name, value); }

float Material::GetFloat(std::string_view name) const {
    const float* value = Find(floats_, name);
    return value ? *value : 0.0f;
}

void Material::SetFloat(std::string_view name, float value) { Put(floats_, name, value); }

Vector4 Material::GetVector(std::string_view name) const {
    const Vector4* value = Find(vectors_, name);
    return value ? *value : Vector4();
}

void Material::SetVector(std::string_view name, Vector4 value) { Put(vectors_, name, value); }

void Material::EnableKeyword(std::string_view keyword) {
    // The check keeps each keyword listed once, however often it is enabled.
    if (!IsKeywordEnabled(keyword)) keywords_.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) { std::erase(keywords_, keyword); }

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

Color Material::drawnEmission() const {
    // Setting "_EmissionColor" alone has no effect here; the keyword must be enabled as well.
    return IsKeywordEnabled("_EMISSION") ? GetColor("_EmissionColor") : Color::black();
}

}  // namespace jorvel
