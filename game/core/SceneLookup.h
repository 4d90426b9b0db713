#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneSystem.h"

namespace jorvel {

// The single instance of a component in the loaded scenes ("found on creation" collaborators).
template <class T>
T* FindObjectOfType() {
    for (Scene* scene : Engine::Current().scenes().loaded())
        for (const auto& object : scene->objects())
            if (object->activeInHierarchy() && !object->destroyRequested())
                if (T* found = object->template GetComponent<T>()) return found;
    return nullptr;
}

// Whether the component of type T of any live object in the loaded scenes satisfies the predicate;
// false without an Engine. For the runner's busy checks.
template <class T, class Predicate>
bool AnyObjectOfType(Predicate predicate) {
    if (!Engine::Exists()) return false;
    for (Scene* scene : Engine::Current().scenes().loaded())
        for (const auto& object : scene->objects())
            if (!object->destroyRequested())
                if (T* component = object->template GetComponent<T>(); component && predicate(*component)) return true;
    return false;
}

}  // namespace jorvel
