#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ActivationBatch.h"
#include "engine/serialize/Json.h"

namespace jorvel {

class Component;
class GameObject;
class Prefab;
class Scene;
class Transform;

// Builds objects from content definitions in two phases, so that references may point at objects that come
// later in the file: first every object and component is created, then ApplyFields sets the fields.
// The builder holds an ActivationBatch, so no Awake runs before the fields are in: the objects wake
// when the builder goes (or when an outer batch closes).
class ContentBuilder {
public:
    explicit ContentBuilder(Scene& scene);
    ContentBuilder(const ContentBuilder&) = delete;
    ContentBuilder& operator=(const ContentBuilder&) = delete;
    ~ContentBuilder();

    // An object definition at path in file. Null (after a report) when the definition is not an object.
    // scopeRoot is what "./Child" references are relative to; null makes the new object the scope.
    GameObject* BuildObject(const Json& definition, const std::string& file, const std::string& path, Transform* parent,
                            GameObject* scopeRoot);
    GameObject& BuildPrefab(const Prefab& prefab, Transform* parent);
    void BuildGrid(const Json& grid, const std::string& file, const std::string& path);
    void ApplyFields();

private:
    struct PendingComponent;

    GameObject* BuildDefinition(const Json& definition, const std::string& file, const std::string& path, Transform* parent,
                          GameObject* scopeRoot, const std::string& defaultName);
    std::shared_ptr<Prefab> LoadPrefab(const std::string& name, const std::string& file, const std::string& path);
    void SetProperty(GameObject& object, const std::string& key, const Json& value, const std::string& file,
                     const std::string& path);
    void AddComponents(GameObject& object, const Json& list, const std::string& file, const std::string& path,
                       GameObject& scope);
    void ApplyOverrides(const Json& overrides, const std::string& file, const std::string& path,
                        std::size_t firstPending, GameObject& scope);

    ActivationBatch batch_;
    Scene& scene_;
    std::vector<PendingComponent> pending_;
    std::vector<std::shared_ptr<Prefab>> prefabs_;
    std::vector<const Prefab*> building_;
    int depth_ = 0;
};

}  // namespace jorvel
