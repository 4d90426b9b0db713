#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneSystem.h"

namespace jorvel {

// Components of type T on the live objects of the loaded scenes, in creation order; inactive objects
// only when asked for.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    for (Scene* scene : Engine::Current().scenes().loaded())
        for (const auto& object : scene->objects())
            if ((includeInactive || object->activeInHierarchy()) && !object->destroyRequested())
                for (T* component : object->template GetComponents<T>()) found.push_back(component);
    return found;
}

// The first component of type T on an active object: the scene's single instance of a collaborator.
template <class T>
T* FindObjectOfType() {
    if constexpr (std::is_final_v<T>) {
        // A final type has an index of its own; with at most one candidate the order of the scenes
        // does not matter, which spares every block of a large level a walk over the whole scene.
        std::vector<Scene*> loaded = Engine::Current().scenes().loaded();
        T* only = nullptr;
        int candidates = 0;
        for (Component* component : Engine::Current().ComponentsOfExactType(typeid(T))) {
            const GameObject& object = component->gameObject();
            if (!object.activeInHierarchy() || object.destroyRequested() || component->destroyRequested() ||
                std::find(loaded.begin(), loaded.end(), &object.scene()) == loaded.end())
                continue;
            only = static_cast<T*>(component);
            if (++candidates > 1) break;
        }
        if (candidates <= 1) return only;
    }
    for (Scene* scene : Engine::Current().scenes().loaded())
        for (const auto& object : scene->objects())
            if (object->activeInHierarchy() && !object->destroyRequested())
                if (T* found = object->template GetComponent<T>()) return found;
    return nullptr;
}

// Whether any live object's component of type T, active or not, satisfies the predicate; false
// without an Engine. For the runner's busy checks.
template <class T, class Predicate>
bool AnyObjectOfType(Predicate predicate) {
    if (!Engine::Exists()) return false;
    if constexpr (std::is_final_v<T>) {
        // The checks run after every frame of a settle: a final type's own index spares them a walk over
        // every object of a large level.
        const std::vector<Component*>& candidates = Engine::Current().ComponentsOfExactType(typeid(T));
        if (candidates.empty()) return false;
        const std::vector<Scene*> loaded = Engine::Current().scenes().loaded();
        for (Component* component : candidates) {
            const GameObject& object = component->gameObject();
            if (component->destroyRequested() || object.destroyRequested() ||
                std::find(loaded.begin(), loaded.end(), &object.scene()) == loaded.end())
                continue;
            if (predicate(*static_cast<T*>(component))) return true;
        }
    } else {
        for (Scene* scene : Engine::Current().scenes().loaded())
            for (const auto& object : scene->objects())
                if (!object->destroyRequested())
                    if (T* component = object->template GetComponent<T>(); component && predicate(*component))
                        return true;
    }
    return false;
}

}  // namespace jorvel
