/*
 * Translates between live objects and slash-separated name paths. Of and Below climb the parent
 * links and put each name in front, while Find matches the first name against a scene's objects
 * and lets the transform follow the rest. Names need not be unique, so a path from Of can lead
 * Find to a different object with the same names.
 */
#include "engine/serialize/ObjectPath.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneSystem.h"

namespace jorvel {

namespace {

GameObject* FindIn(const Scene& scene, std::string_view first, std::string_view rest) {
    for (const auto& object : scene.objects()) {
        if (object->destroyRequested() || object->name() != first) continue;
        if (rest.empty()) return object.get();
        // A match whose children do not lead to rest is passed over, so a later object of the same
        // name can still supply the path.
        if (Transform* found = object->transform().Find(rest)) return &found->gameObject();
    }
    return nullptr;
}

}  // namespace

std::string ObjectPath::Of(const GameObject& object) {
    std::string path = object.name();
    for (Transform* t = object.transform().parent(); t; t = t->parent()) path = t->gameObject().name() + "/" + path;
    return path;
}

std::string ObjectPath::Below(const GameObject& root, const GameObject& object) {
    std::string path;
    // Stops at root and leaves its name out. If root is not an ancestor, the climb ends at the top
    // and the result equals Of.
    for (const Transform* t = &object.transform(); t && t != &root.transform(); t = t->parent())
        path = path.empty() ? t->gameObject().name() : t->gameObject().name() + "/" + path;
    return path;
}

GameObject* ObjectPath::Find(std::string_view path, const Scene* preferred) {
    if (path.empty()) return nullptr;
    std::size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    // "A/B/C" splits into "A" and "B/C"; without a slash rest is empty and the first name alone
    // decides.
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (preferred)
        if (GameObject* found = FindIn(*preferred, first, rest)) return found;
    for (Scene* scene : Engine::Current().scenes().loaded())
        if (scene != preferred)
            if (GameObject* found = FindIn(*scene, first, rest)) return found;
    return nullptr;
}

}  // namespace jorvel
