#pragma once

#include <string>
#include <string_view>

namespace jorvel {

class GameObject;
class Scene;

// Names scene objects the way content references do: "Parent/Child" from a root object's name.
class ObjectPath {
public:
    static std::string Of(const GameObject& object);
    // Path of a descendant below root ("Child/Grandchild"), empty for root itself.
    static std::string Below(const GameObject& root, const GameObject& object);
    // The first object, in creation order, whose name is the path's first part and below which the rest
    // of the path leads; the preferred scene is searched before the other loaded scenes. Inactive
    // objects count.
    static GameObject* Find(std::string_view path, const Scene* preferred = nullptr);
};

}  // namespace jorvel
