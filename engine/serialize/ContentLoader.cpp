/*
 * Opens scenes by name and builds them from JSON. A static initializer installs OpenScene as the
 * SceneSystem's factory; OpenScene finds the file, reads it and returns a source whose Build later
 * fills a scene through ContentBuilder. Names registered by RegisterSceneFile are looked up before
 * the content folder.
 */
#include "engine/serialize/ContentLoader.h"

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/SceneSystem.h"
#include "engine/serialize/Asset.h"
#include "engine/serialize/ContentBuilder.h"
#include "engine/serialize/ContentReport.h"
#include "engine/serialize/JsonFile.h"
#include "engine/serialize/JsonPath.h"

namespace jorvel {

namespace {

// A function-local static exists from its first use, so it is ready whatever the order of static
// initialization. The transparent comparison lets a string_view be looked up without making a
// string.
std::map<std::string, std::string, std::less<>>& SceneFiles() {
    static std::map<std::string, std::string, std::less<>> files;
    return files;
}

// These two constants exist for the side effects of their initializers; the comma expression just
// gives them a value.
const bool resetRegistered = (Engine::RegisterReset([] { SceneFiles().clear(); }), true);
const bool installed = (ContentLoader::Install(), true);

class JsonSceneSource final : public SceneSource {
public:
    JsonSceneSource(std::shared_ptr<const Json> document, std::string file)
        : document_(std::move(document)), file_(std::move(file)) {}

    void Build(Scene& scene) override {
        if (!document_->is_object()) {
            ContentReport::Error(file_, "", "a scene is an object: {\"objects\": [...], \"grid\": {...}}");
            return;
        }
        // Local to Build, so its activation batch closes after ApplyFields below.
        ContentBuilder builder(scene);
        // Both keys are collected first, so listed objects are built before the grid whatever
        // their order in the file.
        const Json* objects = nullptr;
        const Json* grid = nullptr;
        for (const auto& [key, value] : document_->items()) {
            if (key == "objects") objects = &value;
            else if (key == "grid") grid = &value;
            else ContentReport::Error(file_, JsonPath::Key("", key), "unknown key");
        }
        if (objects && !objects->is_array()) {
            ContentReport::Error(file_, "/objects", "expected a list of object definitions");
        } else if (objects) {
            for (std::size_t i = 0; i < objects->size(); ++i)
                builder.BuildObject((*objects)[i], file_, JsonPath::Index("/objects", i), nullptr, nullptr);
        }
        if (grid) builder.BuildGrid(*grid, file_, "/grid");
        // Runs after both parts, so fields can refer to objects from either.
        builder.ApplyFields();
    }

private:
    // Shared ownership keeps the JSON alive while the builder's field sources point into it.
    std::shared_ptr<const Json> document_;
    std::string file_;
};

}  // namespace

void ContentLoader::Install() { SceneSystem::SetSourceFactory(OpenScene); }

void ContentLoader::RegisterSceneFile(std::string name, std::string path) {
    SceneFiles()[std::move(name)] = std::move(path);
}

namespace {

struct SceneFile {
    std::string path;
    std::string label;
};

// A registered name hides a content scene of the same name, and its path doubles as the label in
// messages.
SceneFile FileOfScene(std::string_view name) {
    if (auto registered = SceneFiles().find(name); registered != SceneFiles().end())
        return {registered->second, registered->second};
    std::string relative = "scenes/" + std::string(name) + ".json";
    return {Assets::ContentFile(relative), Assets::ContentLabel(relative)};
}

// An empty path, a directory or a failed query counts as no file; the error_code overload avoids
// an exception.
bool IsFile(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

}  // namespace

// Does not read the file, so a malformed scene still counts as existing and fails in OpenScene.
bool ContentLoader::SceneExists(std::string_view name) {
    return SceneSystem::IsValidSceneName(name) && IsFile(FileOfScene(name).path);
}

std::unique_ptr<SceneSource> ContentLoader::OpenScene(std::string_view name) {
    auto [path, label] = FileOfScene(name);
    if (!IsFile(path)) {
        ContentReport::Error(label, "", "no scene '" + std::string(name) + "'");
        return nullptr;
    }
    std::shared_ptr<const Json> document = JsonFile::Read(path, label);
    if (!document) return nullptr;
    return std::make_unique<JsonSceneSource>(std::move(document), std::move(label));
}

}  // namespace jorvel
