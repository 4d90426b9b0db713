#pragma once

#include <memory>
#include <string>
#include <vector>

namespace jorvel {

class GameObject;

// A loaded scene owns its objects, flat and in creation order; the transforms hold the hierarchy.
class Scene {
public:
    explicit Scene(std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    int rootCount() const;

    // Destroys every object now, calling their disable and destroy callbacks.
    void Clear();

private:
    friend class GameObject;

    GameObject& Adopt(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Release(GameObject& object);

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace jorvel
