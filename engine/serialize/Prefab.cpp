/*
 * Loads prefab files as assets and makes copies of prefabs and live objects. A loaded prefab holds
 * one shared JSON definition, and each copy is made from it by a ContentBuilder in two steps: the
 * object tree is built first, then ApplyFields runs. Any requested pose is set between the two, so
 * it is in place before ApplyFields. A live object takes the same route, with a definition written
 * from its current state.
 */
#include "engine/serialize/Prefab.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/SceneSystem.h"
#include "engine/serialize/ContentBuilder.h"
#include "engine/serialize/ContentReport.h"
#include "engine/serialize/JsonFile.h"
#include "engine/serialize/ObjectPath.h"
#include "engine/serialize/ObjectDefinition.h"

namespace jorvel {

namespace {

std::shared_ptr<Asset> LoadPrefab(std::string_view path) {
    std::string relative = std::string(path) + ".json";
    std::string file = Assets::ContentFile(relative);
    // No content file means a null result without a report, while a file whose top level is not an
    // object is reported below.
    if (file.empty()) return nullptr;
    std::string label = Assets::ContentLabel(relative);
    std::shared_ptr<const Json> definition = JsonFile::Read(file, label);
    if (!definition) return nullptr;
    if (!definition->is_object()) {
        ContentReport::Error(label, "", "a prefab is an object definition: {\"name\": ..., \"components\": [...]}");
        return nullptr;
    }
    // The name is what follows the last slash: "prefabs/props/Block" gives "Block".
    std::size_t slash = path.rfind('/');
    std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
    return std::make_shared<Prefab>(std::move(definition), std::move(label), std::move(name));
}

// Registration happens as this constant is initialised; the comma operator discards the call's
// result and supplies true.
const bool loaderRegistered = (Assets::RegisterLoader(typeid(Prefab), LoadPrefab), true);

// position and rotation go together: rotation is dereferenced whenever position is set. With both
// null the root keeps the pose it was built with.
GameObject& Build(const Prefab& prefab, Transform* parent, const Vector3* position, const Quaternion* rotation) {
    Scene& scene = parent ? parent->gameObject().scene() : SceneManager::GetActiveScene();
    ContentBuilder builder(scene);
    GameObject& root = builder.BuildPrefab(prefab, parent);
    if (position) root.transform().SetPositionAndRotation(*position, *rotation);
    builder.ApplyFields();
    return root;
}

}  // namespace

Prefab::Prefab(std::shared_ptr<const Json> definition, std::string file, std::string name)
    : definition_(std::move(definition)), file_(std::move(file)), name_(std::move(name)) {}

std::string Prefab::tag() const {
    // Bases are followed a bounded number of steps, so a prefab that contains itself cannot hang this.
    const Prefab* prefab = this;
    // Owns the base that prefab points to. The next name is read from the old base before the
    // assignment releases it.
    std::shared_ptr<Prefab> base;
    // At most 16 prefabs are examined, this one included.
    for (int depth = 0; prefab && depth < 16; ++depth) {
        const Json& definition = prefab->definition();
        // The nearest tag wins. One that is not a string is passed over and the base is tried.
        if (auto tag = definition.find("tag"); tag != definition.end() && tag->is_string()) return tag->get<std::string>();
        auto baseName = definition.find("prefab");
        if (baseName == definition.end() || !baseName->is_string()) break;
        base = Assets::Load<Prefab>("prefabs/" + baseName->get<std::string>());
        prefab = base.get();
    }
    return "Untagged";
}

GameObject& Instantiate(const GameObject& original) {
    Json definition = ObjectDefinition::Of(original);
    ContentBuilder builder(original.scene());
    GameObject& copy = *builder.BuildObject(definition, "copy of '" + ObjectPath::Of(original) + "'", "", nullptr, nullptr);
    const Transform& from = original.transform();
    copy.transform().SetPositionAndRotation(from.position(), from.rotation());
    // The copy has no parent, so its local scale must carry the accumulated scale of the original:
    // 2 under a parent scaled by 3 becomes 6.
    copy.transform().SetLocalScale(from.lossyScale());
    builder.ApplyFields();
    return copy;
}

GameObject& Instantiate(const Prefab& prefab) { return Build(prefab, nullptr, nullptr, nullptr); }

GameObject& Instantiate(const Prefab& prefab, Transform& parent) { return Build(prefab, &parent, nullptr, nullptr); }

GameObject& Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent) {
    return Build(prefab, parent, &position, &rotation);
}

}  // namespace jorvel
