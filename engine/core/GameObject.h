/*
 * Declares the scene node and defines the templates that look up components on it, among its
 * descendants or up through its parents. Each lookup tests types through detail::ComponentAs and
 * passes over components already marked for destruction. The object owns its components, while its
 * scene and transform are held as plain pointers. Component and Transform are only forward
 * declared before the class; their headers come after it, ahead of the template bodies that need
 * the complete types.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace jorvel {

class Component;
class Scene;
class Transform;

// A named node of a scene: a transform, a layer, a tag, an active flag and components.
class GameObject final : public Object {
public:
    // Creates the object in the active scene (or the given one) with a transform.
    static GameObject& Create(std::string name = "GameObject");
    static GameObject& Create(Scene& scene, std::string name = "GameObject");
    ~GameObject() override;

    // Usable once Create has returned; transform_ is still null while the transform itself is
    // being added.
    Transform& transform() const { return *transform_; }
    Scene& scene() const { return *scene_; }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int layer() const { return layer_; }
    void SetLayer(int layer);
    // Bumped whenever any object's layer changes; lets caches by layer know when to refresh.
    static unsigned long long LayerVersion() { return layerVersion_; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    // The object's own switch; activeInHierarchy also requires every ancestor to be active.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool destroyRequested() const { return destroyRequested_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        // The cast back to T holds because the other overload returns the very component it was
        // given.
        return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // The search includes this object, so without includeInactive an inactive starting object
    // yields null at once.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Starts at this object and ignores whether it or its parents are active.
    template <class T>
    T* GetComponentInParent() const;
    // Includes components marked for destruction. This is the live vector, so adding or removing a
    // component invalidates iterators into it.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // First active object with this name in the loaded scenes.
    static GameObject* Find(std::string_view name);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    static GameObject* FindWithTag(std::string_view tag);

protected:
    void RequestDestroy() override;

private:
    friend class Component;
    friend class Transform;
    friend class Scene;
    friend class Engine;
    friend class ActivationBatch;
    friend class SceneSystem;

    GameObject(Scene& scene, std::string name);
    void OnParentChanged(bool wasActiveInHierarchy);
    void RefreshActiveInHierarchy();
    void ActivateComponents();
    void DeactivateComponents();
    void DestroyNow();
    int ChildCount() const;
    GameObject& ChildAt(int index) const;
    GameObject* ParentObject() const;
    void MoveToScene(Scene& target);
    void CollectSubtree(std::vector<GameObject*>& out);
    void RemoveComponentNow(Component& component);
    template <class T>
    static void CollectInChildren(const GameObject& object, bool includeInactive, std::vector<T*>& out, bool firstOnly);

    std::string name_;
    int layer_ = 0;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    // Cached result for the whole parent chain, rewritten by RefreshActiveInHierarchy. It starts
    // true because a new object has no parent and is active itself.
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    // While set, activeInHierarchy_ still follows the hierarchy but Awake, OnEnable and OnDisable
    // are held back.
    bool pendingActivation_ = false;
    Scene* scene_;
    // Not a second owner: the transform is also an entry in components_.
    Transform* transform_ = nullptr;
    // Kept in order of addition, which is also the order of activation and of lookup results.
    std::vector<std::unique_ptr<Component>> components_;
    static inline unsigned long long layerVersion_ = 0;
};

}  // namespace jorvel

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace jorvel {

namespace detail {

// The lookups run every frame over every object, and a cast that walks the class tree to fail is
// their dearest part: a final type is only ever itself, and for any other type whether a
// component's own type is one is found by one cast per type and remembered.
template <class T>
T* ComponentAs(Component* component) {
    // Yields the dynamic type, so component must not be null.
    const std::type_info& type = typeid(*component);
    if constexpr (std::is_final_v<T>) {
        // Nothing can derive from a final type, so comparing for equality is enough.
        return type == typeid(T) ? static_cast<T*>(component) : nullptr;
    } else {
        // One map for each T, keyed by the component's dynamic type.
        static std::unordered_map<const std::type_info*, bool> isOne;
        // Only the first component of a given type inserts an entry and pays for the trial cast.
        // If that fails, later components of the type cost a map lookup and no cast.
        auto [known, inserted] = isOne.try_emplace(&type, false);
        if (inserted) known->second = dynamic_cast<T*>(component) != nullptr;
        // A remembered yes still needs the cast, which produces the correctly adjusted T pointer
        // for this component.
        return known->second ? dynamic_cast<T*>(component) : nullptr;
    }
}

}  // namespace detail

// Returns the earliest added match. Skipping marked components lets a replacement be found while
// the old one still awaits removal.
template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = detail::ComponentAs<T>(c.get()); t && !c->destroyRequested_) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = detail::ComponentAs<T>(c.get()); t && !c->destroyRequested_) out.push_back(t);
    return out;
}

template <class T>
void GameObject::CollectInChildren(const GameObject& object, bool includeInactive, std::vector<T*>& out,
                                   bool firstOnly) {
    // Cutting off the whole branch loses nothing, since everything below an inactive object is
    // inactive too.
    if (!includeInactive && !object.activeInHierarchy_) return;
    for (const auto& c : object.components_)
        if (auto* t = detail::ComponentAs<T>(c.get()); t && !c->destroyRequested_) {
            out.push_back(t);
            if (firstOnly) return;
        }
    // Depth first, own components before children. With firstOnly, a match in the first child ends
    // the loop before the second is visited, so out never holds more than one entry.
    for (int i = 0, n = object.ChildCount(); i < n; ++i) {
        CollectInChildren(object.ChildAt(i), includeInactive, out, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(*this, includeInactive, out, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(*this, includeInactive, out, false);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    // Ends after the root, whose ParentObject is null.
    for (const GameObject* o = this; o; o = o->ParentObject())
        if (T* found = o->GetComponent<T>()) return found;
    return nullptr;
}

}  // namespace jorvel
