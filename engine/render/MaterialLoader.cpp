/*
 * Builds materials from JSON files in the content folder. A loader registered at start-up sends
 * asset requests for materials to Load, which finds and reads the file, hands its contents to
 * Parse and names the result after the file. Problems are reported and replaced by defaults, so a
 * caller gets a usable material even from a bad file.
 */
#include "engine/render/MaterialLoader.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/serialize/ContentReport.h"
#include "engine/serialize/JsonFile.h"
#include "engine/serialize/JsonValues.h"

namespace jorvel {

namespace {

// The comma expression exists for its side effect: initialising this constant registers the
// loader, and the value is just `true`.
const bool loaderRegistered =
    (Assets::RegisterLoader(typeid(Material), [](std::string_view path) { return MaterialLoader::Load(path); }), true);

// Names must match exactly, including case: "lit" gives nullopt.
std::optional<Material::Shader> ShaderNamed(const std::string& name) {
    if (name == "Lit") return Material::Shader::Lit;
    if (name == "Unlit") return Material::Shader::Unlit;
    if (name == "Transparent") return Material::Shader::Transparent;
    if (name == "Additive") return Material::Shader::Additive;
    if (name == "Sky") return Material::Shader::Sky;
    return std::nullopt;
}

// Each entry of an object of properties through a converter; bad values are reported and skipped.
template <class Convert, class Store>
void ReadProperties(const Json& json, const char* key, const std::string& label, Convert convert, Store store,
                    const char* expected) {
    // A missing section is fine and leaves the material's defaults. The check also has to come
    // before the lookup, since indexing a const JSON object with an absent key is not allowed.
    if (!json.contains(key)) return;
    const Json& properties = json[key];
    if (!properties.is_object()) {
        ContentReport::Error(label, std::string("/") + key, "expected an object of properties");
        return;
    }
    for (const auto& [name, value] : properties.items()) {
        auto converted = convert(value);
        if (converted)
            store(name, *converted);
        else
            ContentReport::Error(label, std::string("/") + key + "/" + name, std::string("expected ") + expected);
    }
}

}  // namespace

// Takes a path without its extension: "materials/Rock" reads materials/Rock.json and is named
// "Rock". Each failure returns a plain Lit material with that name, not null.
std::shared_ptr<Material> MaterialLoader::Load(std::string_view assetPath) {
    std::string name = std::filesystem::path(assetPath).stem().string();
    std::string file = Assets::ContentFile(std::string(assetPath) + ".json");
    if (file.empty()) {
        Log::Error("Material path must stay inside the content folder: '" + std::string(assetPath) + "'");
        return std::make_shared<Material>(Material::Shader::Lit, name);
    }
    std::string label = Assets::ContentLabel(std::string(assetPath) + ".json");
    std::shared_ptr<const Json> json = JsonFile::Read(file, label);
    if (!json) {
        std::error_code error;
        // Only a missing file is logged here; one that exists but yielded no JSON falls back
        // without a message from this function. The error_code overload keeps the check from
        // throwing.
        if (!std::filesystem::exists(file, error)) Log::Error("Material not found: '" + std::string(assetPath) + "'");
        return std::make_shared<Material>(Material::Shader::Lit, name);
    }
    auto material = std::make_shared<Material>(Parse(*json, label));
    material->SetName(name);
    return material;
}

// Leaves the name empty for the caller to set. A bad entry costs only itself, and reading goes on
// with the rest.
Material MaterialLoader::Parse(const Json& json, const std::string& label) {
    Material material;
    if (!json.is_object()) {
        ContentReport::Error(label, "", "a material is an object");
        return material;
    }
    if (json.contains("shader")) {
        const Json& shader = json["shader"];
        // A value that is not a string is treated like an unknown name: it is reported and the
        // shader stays Lit.
        auto kind = shader.is_string() ? ShaderNamed(shader.get<std::string>()) : std::nullopt;
        if (kind)
            material.SetShader(*kind);
        else
            ContentReport::Error(label, "/shader", "expected one of Lit, Unlit, Transparent, Additive, Sky");
    }
    // Read after the shader, so the file's colours replace the defaults SetShader filled in.
    ReadProperties(
        json, "colors", label, [](const Json& v) { return JsonValues::ToColor(v); },
        [&](const std::string& name, Color c) { material.SetColor(name, c); }, "a colour");
    ReadProperties(
        json, "floats", label, [](const Json& v) { return JsonValues::ToFloat(v); },
        [&](const std::string& name, float f) { material.SetFloat(name, f); }, "a number");
    ReadProperties(
        json, "vectors", label, [](const Json& v) { return JsonValues::ToVector4(v); },
        [&](const std::string& name, Vector4 v) { material.SetVector(name, v); }, "a vector of four numbers");
    if (json.contains("keywords")) {
        const Json& keywords = json["keywords"];
        if (!keywords.is_array()) {
            ContentReport::Error(label, "/keywords", "expected a list of keyword names");
        } else {
            for (std::size_t i = 0; i < keywords.size(); ++i) {
                // Errors carry the index in the list, so a number in third place is reported at
                // "/keywords/2" while its neighbours are still enabled.
                if (keywords[i].is_string())
                    material.EnableKeyword(keywords[i].get<std::string>());
                else
                    ContentReport::Error(label, "/keywords/" + std::to_string(i), "expected a keyword name");
            }
        }
    }
    return material;
}

}  // namespace jorvel
