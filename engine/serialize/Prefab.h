#pragma once

#include <memory>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/serialize/Asset.h"
#include "engine/serialize/Json.h"

namespace jorvel {

class GameObject;
class Transform;

// An object definition from content/prefabs/NAME.json, loaded as the asset "prefabs/NAME".
class Prefab final : public Asset {
public:
    Prefab(std::shared_ptr<const Json> definition, std::string file, std::string name);

    const Json& definition() const { return *definition_; }
    // How reports name the file ("content/prefabs/Block.json").
    const std::string& file() const { return file_; }
    // The file's stem; the root's name unless the definition names it.
    const std::string& name() const { return name_; }
    // The tag a copy's root will carry, without making a copy: the definition's, else its base prefab's.
    std::string tag() const;

private:
    std::shared_ptr<const Json> definition_;
    std::string file_;
    std::string name_;
};

// A new copy of the prefab in the active scene (or the parent's). Every field and reference of the copy
// is set before any of its components gets Awake and OnEnable.
GameObject& Instantiate(const Prefab& prefab);
// Keeps the prefab's own pose, relative to the parent.
GameObject& Instantiate(const Prefab& prefab, Transform& parent);
// At a pose in world space.
GameObject& Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
// A copy of a live object and its children at the root of its scene, at its world pose. What is copied
// is what the components' visitors visit; references into the original's subtree point into the copy.
GameObject& Instantiate(const GameObject& original);

}  // namespace jorvel
