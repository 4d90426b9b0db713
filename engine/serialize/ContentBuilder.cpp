/*
 * Turns JSON definitions into scene objects, creating objects and components first and setting
 * component fields in a later pass. BuildObject, BuildPrefab and BuildGrid meet in
 * BuildDefinition, which recurses through children and nested prefabs and appends each new
 * component to pending_ with its field sources. Overrides add further sources to entries already
 * there, and ApplyFields finally reads them in order. The sources point into the JSON, so the
 * documents must stay alive until ApplyFields has run; prefabs_ does that for prefabs loaded here.
 * Faulty content is reported and skipped, and building goes on.
 */
#include "engine/serialize/ContentBuilder.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/ContentReport.h"
#include "engine/serialize/JsonFieldReader.h"
#include "engine/serialize/JsonPath.h"
#include "engine/serialize/JsonValues.h"
#include "engine/serialize/Prefab.h"
#include "engine/serialize/SceneGrid.h"

namespace jorvel {

// A component made in the first phase with every layer of authored fields for it: the prefab's own,
// then each override on top, in the order they are applied.
struct ContentBuilder::PendingComponent {
    // A Ref, because the component may be gone by the time the fields are applied; both users of
    // the list test it first.
    Ref<Component> component;
    // Later entries win. If the prefab sets a speed of 3 and an override sets 5, both are read and
    // 5 stays.
    std::vector<FieldSource> sources;
};

namespace {

// Deep enough for any real hierarchy; stops runaway content before the stack runs out.
constexpr int kMaximumDepth = 256;

// The enabled flag is set at once instead of waiting for ApplyFields. A missing key keeps the
// current state, so an override without it does not undo what the prefab chose.
void SetEnabledFrom(Component& component, const Json& fields, const std::string& file, const std::string& path) {
    auto enabled = fields.find("enabled");
    if (enabled == fields.end()) return;
    if (enabled->is_boolean()) component.SetEnabled(enabled->get<bool>());
    else ContentReport::Error(file, JsonPath::Key(path, "enabled"), "expected true or false");
}

}  // namespace

ContentBuilder::ContentBuilder(Scene& scene) : scene_(scene) {}

// Defined here because the vector of PendingComponent needs the complete type to be destroyed. It
// does not apply fields, so ApplyFields must be called before the builder goes. batch_ is the
// first member and therefore the last destroyed.
ContentBuilder::~ContentBuilder() = default;

GameObject* ContentBuilder::BuildObject(const Json& definition, const std::string& file, const std::string& path,
                                        Transform* parent, GameObject* scopeRoot) {
    return BuildDefinition(definition, file, path, parent, scopeRoot, "GameObject");
}

// A null scope makes the prefab's root the scope for its own components, wherever it is placed.
// The empty path starts error locations at the root of the prefab's own file. A prefab passed in
// directly is not added to prefabs_, so the caller must keep it alive until ApplyFields.
GameObject& ContentBuilder::BuildPrefab(const Prefab& prefab, Transform* parent) {
    // The stack of prefabs under construction lets LoadPrefab detect cycles: if A holds B and B
    // holds A, the second A is found here and refused.
    building_.push_back(&prefab);
    GameObject* root = BuildDefinition(prefab.definition(), prefab.file(), "", parent, nullptr, prefab.name());
    building_.pop_back();
    // The definition may be no object or nest too deep. An empty object then stands in, so callers
    // always get a reference.
    if (!root) {
        root = &GameObject::Create(scene_, prefab.name());
        if (parent) root->transform().SetParent(parent, false);
    }
    return *root;
}

std::shared_ptr<Prefab> ContentBuilder::LoadPrefab(const std::string& name, const std::string& file,
                                                   const std::string& path) {
    // A prefab is named, never given as a path.
    bool plainName = !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
                     name.find("..") == std::string::npos;
    std::string asset = "prefabs/" + name;
    std::shared_ptr<Prefab> prefab = plainName ? Assets::Load<Prefab>(asset) : nullptr;
    if (!prefab) {
        std::error_code error;
        // Looked up only to choose the message: a file that is there but failed to load, or a name
        // that matches nothing. The error_code overload keeps a file system failure from throwing.
        bool exists = plainName && std::filesystem::exists(Assets::ContentFile(asset + ".json"), error);
        ContentReport::Error(file, path, exists ? "prefab '" + name + "' did not load" : "unknown prefab '" + name + "'");
        return nullptr;
    }
    if (std::find(building_.begin(), building_.end(), prefab.get()) != building_.end()) {
        ContentReport::Error(file, path, "prefab '" + name + "' contains itself");
        return nullptr;
    }
    // Field sources will point into this prefab's definition, so it is held until ApplyFields even
    // if no one else keeps it.
    prefabs_.push_back(prefab);
    return prefab;
}

// Builds one object and, recursively, what lies below it. A prefab instance uses two levels of
// depth, one for the instance and one for the prefab's own root definition. Plain objects can nest
// 256 deep; the 257th is reported and left out.
GameObject* ContentBuilder::BuildDefinition(const Json& definition, const std::string& file, const std::string& path,
                                      Transform* parent, GameObject* scopeRoot, const std::string& defaultName) {
    if (!definition.is_object()) {
        ContentReport::Error(file, path, "expected an object definition");
        return nullptr;
    }
    if (depth_ >= kMaximumDepth) {
        ContentReport::Error(file, path, "objects and prefabs nest deeper than " + std::to_string(kMaximumDepth));
        return nullptr;
    }
    // Lowers the depth again on each way out, including an exception.
    struct DepthGuard {
        int& depth;
        ~DepthGuard() { --depth; }
    } guard{++depth_};
    // An index rather than an iterator, since pending_ grows and may reallocate during the
    // recursion. Entries from here on belong to this object and its descendants, which limits what
    // its overrides can reach.
    std::size_t firstPending = pending_.size();
    GameObject* object = nullptr;
    // The prefab is built before the other keys are read, so a name, position or child given
    // beside it is applied on top whatever the key order.
    if (auto prefabName = definition.find("prefab"); prefabName != definition.end()) {
        std::string at = JsonPath::Key(path, "prefab");
        if (!prefabName->is_string()) ContentReport::Error(file, at, "expected a prefab name");
        else if (std::shared_ptr<Prefab> prefab = LoadPrefab(prefabName->get<std::string>(), file, at))
            object = &BuildPrefab(*prefab, parent);
    }
    // Also reached when the prefab failed to load: a plain object takes its place, so its children
    // and other keys are still built.
    if (!object) {
        object = &GameObject::Create(scene_, defaultName);
        if (parent) object->transform().SetParent(parent, false);
    }
    // Components and children written here share the enclosing scope, while those inside a nested
    // prefab have already been given that prefab's root.
    GameObject& scope = scopeRoot ? *scopeRoot : *object;

    const Json* overrides = nullptr;
    std::string overridesPath;
    for (const auto& [key, value] : definition.items()) {
        std::string at = JsonPath::Key(path, key);
        if (key == "prefab") continue;
        if (key == "components") {
            AddComponents(*object, value, file, at, scope);
        } else if (key == "children") {
            if (!value.is_array()) {
                ContentReport::Error(file, at, "expected a list of object definitions");
                continue;
            }
            for (std::size_t i = 0; i < value.size(); ++i)
                BuildDefinition(value[i], file, JsonPath::Index(at, i), &object->transform(), &scope, "GameObject");
        } else if (key == "overrides") {
            // Held back until the loop ends, because the components it names may come from a key
            // that is visited later.
            overrides = &value;
            overridesPath = at;
        } else {
            SetProperty(*object, key, value, file, at);
        }
    }
    if (overrides) ApplyOverrides(*overrides, file, overridesPath, firstPending, scope);
    return object;
}

// A value of the wrong kind is reported and leaves the property as the prefab or the new object
// had it.
void ContentBuilder::SetProperty(GameObject& object, const std::string& key, const Json& value,
                                 const std::string& file, const std::string& path) {
    Transform& transform = object.transform();
    if (key == "name") {
        if (value.is_string()) object.SetName(value.get<std::string>());
        else ContentReport::Error(file, path, "expected a string");
    } else if (key == "position" || key == "scale") {
        std::optional<Vector3> v = JsonValues::ToVector3(value);
        if (!v) ContentReport::Error(file, path, "expected " + JsonValues::VectorExpectation(3));
        else if (key == "position") transform.SetLocalPosition(*v);
        else transform.SetLocalScale(*v);
    } else if (key == "rotation") {
        if (std::optional<Vector3> euler = JsonValues::ToVector3(value)) transform.SetLocalEulerAngles(*euler);
        else ContentReport::Error(file, path, "expected Euler degrees " + JsonValues::VectorExpectation(3));
    } else if (key == "active") {
        if (value.is_boolean()) object.SetActive(value.get<bool>());
        else ContentReport::Error(file, path, "expected true or false");
    } else if (key == "layer") {
        // A string is looked up by name, and a negative result counts as unknown. Names and
        // numbers then pass the same range check.
        std::optional<int> layer = JsonValues::ToInt(value);
        if (value.is_string()) {
            layer = LayerMask::NameToLayer(value.get<std::string>());
            if (*layer < 0) layer.reset();
        }
        if (layer && *layer >= 0 && *layer < LayerMask::kLayerCount) object.SetLayer(*layer);
        else ContentReport::Error(file, path, "expected a layer number 0-31 or a name from content/layers.json");
    } else if (key == "tag") {
        if (value.is_string()) object.SetTag(value.get<std::string>());
        else ContentReport::Error(file, path, "expected a string");
    } else {
        ContentReport::Error(file, path, "unknown key");
    }
}

void ContentBuilder::AddComponents(GameObject& object, const Json& list, const std::string& file,
                                   const std::string& path, GameObject& scope) {
    if (!list.is_array()) {
        ContentReport::Error(file, path, "expected a list of components");
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& definition = list[i];
        std::string at = JsonPath::Index(path, i);
        // The lookup runs only on an object; for anything else the end iterator stands in and the
        // next test rejects the entry.
        auto type = definition.is_object() ? definition.find("type") : definition.end();
        if (!definition.is_object() || type == definition.end() || !type->is_string()) {
            ContentReport::Error(file, at, "expected {\"type\": \"ComponentName\", ...fields}");
            continue;
        }
        const std::string& typeName = type->get_ref<const std::string&>();
        std::unique_ptr<Component> created = ComponentRegistry::Create(typeName);
        if (!created) {
            ContentReport::Error(file, JsonPath::Key(at, "type"), "unknown component type '" + typeName + "'");
            continue;
        }
        // Done before AddComponent, so the component joins the object already in its authored
        // state.
        SetEnabledFrom(*created, definition, file, at);
        Component& component = object.AddComponent(std::move(created));
        pending_.push_back({Ref<Component>(component), {FieldSource{&definition, file, at, Ref<GameObject>(scope), &scene_}}});
    }
}

// Picks the first component of the type in creation order, so a second one of that type under the
// same object cannot be reached. A nested prefab's overrides are appended before those of the
// definition around it, so the outermost value wins.
void ContentBuilder::ApplyOverrides(const Json& overrides, const std::string& file, const std::string& path,
                                    std::size_t firstPending, GameObject& scope) {
    if (!overrides.is_object()) {
        ContentReport::Error(file, path, "expected an object of component type -> fields");
        return;
    }
    for (const auto& [key, fields] : overrides.items()) {
        const std::string& typeName = key;
        std::string at = JsonPath::Key(path, typeName);
        auto target = std::find_if(pending_.begin() + static_cast<std::ptrdiff_t>(firstPending), pending_.end(),
                                   [&typeName](const PendingComponent& p) {
                                       return p.component && p.component->TypeName() == typeName;
                                   });
        if (target == pending_.end()) {
            ContentReport::Error(file, at, "no component '" + typeName + "' to override");
            continue;
        }
        if (!fields.is_object()) {
            ContentReport::Error(file, at, "expected an object of fields");
            continue;
        }
        SetEnabledFrom(*target->component, fields, file, at);
        target->sources.push_back(FieldSource{&fields, file, at, Ref<GameObject>(scope), &scene_});
    }
}

void ContentBuilder::BuildGrid(const Json& grid, const std::string& file, const std::string& path) {
    SceneGrid layout(grid, file, path);
    // Keyed by legend entry and filled even with null, so an entry whose prefab fails is reported
    // once, not again for each cell using it.
    std::map<const SceneGrid::LegendEntry*, std::shared_ptr<Prefab>> prefabs;
    for (const SceneGrid::Cell& cell : layout.cells()) {
        auto known = prefabs.find(cell.entry);
        if (known == prefabs.end())
            known = prefabs.emplace(cell.entry, LoadPrefab(cell.entry->prefab, file, cell.entry->prefabPath)).first;
        if (!known->second) continue;
        // Taken before the prefab is built, so a cell's overrides touch its own instance and not
        // earlier cells with the same components.
        std::size_t firstPending = pending_.size();
        GameObject& object = BuildPrefab(*known->second, nullptr);
        if (!cell.entry->name.empty()) object.SetName(cell.entry->name);
        // Replaces any position the prefab's root had. The object has no parent, so this is its
        // place in the scene.
        object.transform().SetLocalPosition(cell.position);
        if (cell.entry->overrides)
            ApplyOverrides(*cell.entry->overrides, file, cell.entry->overridesPath, firstPending, object);
    }
}

void ContentBuilder::ApplyFields() {
    std::vector<PendingComponent> pending;
    // Swapping empties the member list, so a second call does not apply the same fields again.
    pending.swap(pending_);
    for (PendingComponent& p : pending) {
        for (const FieldSource& source : p.sources) {
            // Fetched anew for each layer: a component that has gone ends its own loop, and the
            // rest still get their fields.
            Component* component = p.component.get();
            if (!component) break;
            JsonFieldReader reader(source);
            // These two keys were consumed when the component was created or overridden, so the
            // reader is told of them separately from the component's fields.
            reader.Read([component](FieldVisitor& visitor) { component->Visit(visitor); }, {"type", "enabled"});
        }
    }
    // Must follow the loop, since the sources read there point into these prefabs.
    prefabs_.clear();
}

}  // namespace jorvel
