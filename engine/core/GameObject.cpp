/*
 * Carries an object and its components through creation, activation, reparenting and destruction.
 * SetActive and parent changes both end in RefreshActiveInHierarchy, which recomputes a cached
 * flag, runs the component callbacks and then descends to the children. Destruction has two
 * stages: RequestDestroy marks the object and queues it with the Engine, and DestroyNow tears down
 * the whole subtree. Callbacks may add components while a loop is calling them, so those loops go
 * by index rather than by iterator.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/ActivationBatch.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/Scheduler.h"

namespace jorvel {

GameObject::GameObject(Scene& scene, std::string name) : name_(std::move(name)), scene_(&scene) {}

void GameObject::SetLayer(int layer) {
    // Setting the same layer leaves the version alone, so caches keyed on it are not refreshed for
    // nothing.
    if (layer == layer_) return;
    layer_ = layer;
    ++layerVersion_;
}

GameObject& GameObject::Create(std::string name) { return Create(SceneManager::GetActiveScene(), std::move(name)); }

GameObject& GameObject::Create(Scene& scene, std::string name) {
    // Plain new, because std::make_unique cannot reach the private constructor; the scene becomes
    // the owner.
    GameObject& object = scene.Adopt(std::unique_ptr<GameObject>(new GameObject(scene, std::move(name))));
    // AddComponent reads pendingActivation_, so the batch gets the object before its first
    // component is added.
    if (ActivationBatch::Open()) ActivationBatch::Enlist(object);
    object.transform_ = &object.AddComponent<Transform>();
    return object;
}

// Popping from the back destroys components in reverse order of addition, so the transform, added
// first by Create, goes last.
GameObject::~GameObject() {
    while (!components_.empty()) components_.pop_back();
}

// The owner is set and the component registered before Awake, so Awake can already use both. On an
// inactive or pending object no callback runs here; ActivateComponents makes up for it later.
Component& GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.gameObject_ = this;
    components_.push_back(std::move(component));
    Engine::Current().RegisterComponent(c);
    if (!pendingActivation_ && activeInHierarchy_) {
        c.awoken_ = true;
        c.Awake();
        // Awake may have switched the object off, or off and on again. In the second case the
        // nested ActivateComponents has already enabled this component, and enabledState_ prevents
        // a second OnEnable.
        if (c.enabled_ && !c.enabledState_ && activeInHierarchy_ && !c.destroyRequested_) {
            c.enabledState_ = true;
            c.OnEnable();
            Engine::Current().QueueStart(c);
        }
    }
    return c;
}

void GameObject::ActivateComponents() {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (c.destroyRequested_) continue;
        if (!c.awoken_) {
            c.awoken_ = true;
            c.Awake();
            // Once a callback has switched the object off, the rest waits for the next activation,
            // which skips Awake for components that already had it.
            if (!activeInHierarchy_) return;
        }
        if (c.enabled_ && !c.enabledState_) {
            c.enabledState_ = true;
            c.OnEnable();
            Engine::Current().QueueStart(c);
            if (!activeInHierarchy_) return;
        }
    }
}

void GameObject::DeactivateComponents() {
    Scheduler& scheduler = Engine::Current().scheduler();
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        // Routines stop even for disabled components. awoken_ is left set, so a later activation
        // brings OnEnable without another Awake.
        scheduler.StopAll(c);
        if (c.enabledState_) {
            c.enabledState_ = false;
            c.OnDisable();
        }
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    Transform* parent = transform_->parent();
    // Reads the parent's cached flag, so parents must be refreshed before children. A child with
    // activeSelf_ true under a parent just switched off gets true && false = false; one with
    // activeSelf_ false was already inactive, and the walk stops there.
    bool nowActive = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    if (nowActive == activeInHierarchy_) return;
    activeInHierarchy_ = nowActive;
    if (!pendingActivation_) {
        if (nowActive) ActivateComponents();
        else DeactivateComponents();
    }
    // A callback may have reparented children; walk a copy.
    std::vector<Transform*> children = transform_->children();
    for (Transform* child : children) child->gameObject().RefreshActiveInHierarchy();
}

void GameObject::OnParentChanged(bool wasActiveInHierarchy) {
    Transform* parent = transform_->parent();
    // The scene is settled before activity, so callbacks already see the new scene. Without a
    // parent the object stays in its present scene.
    if (parent && &parent->gameObject().scene() != scene_) MoveToScene(parent->gameObject().scene());
    RefreshActiveInHierarchy();
}

int GameObject::ChildCount() const { return transform_->childCount(); }

GameObject& GameObject::ChildAt(int index) const { return transform_->GetChild(index).gameObject(); }

GameObject* GameObject::ParentObject() const {
    Transform* parent = transform_->parent();
    return parent ? &parent->gameObject() : nullptr;
}

// Lists each parent before its children, inactive ones included; DestroyNow depends on this order.
void GameObject::CollectSubtree(std::vector<GameObject*>& out) {
    out.push_back(this);
    for (Transform* child : transform_->children()) child->gameObject().CollectSubtree(out);
}

void GameObject::MoveToScene(Scene& target) {
    std::vector<GameObject*> subtree;
    CollectSubtree(subtree);
    for (GameObject* o : subtree) {
        if (o->scene_ == &target) continue;
        // Ownership passes straight from Release to Adopt, so the object keeps its address and
        // pointers to it stay valid.
        target.Adopt(o->scene_->Release(*o));
    }
}

void GameObject::RequestDestroy() {
    if (destroyRequested_) return;
    destroyRequested_ = true;
    Engine::Current().QueueDestroy(*this);
}

// Marking, disabling and OnDestroy each finish for the whole subtree before anything is freed, so
// a callback can still reach the other objects in it.
void GameObject::DestroyNow() {
    std::vector<GameObject*> subtree;
    CollectSubtree(subtree);
    for (GameObject* o : subtree) o->destroyRequested_ = true;
    for (GameObject* o : subtree)
        if (o->activeInHierarchy_ && !o->pendingActivation_) o->DeactivateComponents();
    for (GameObject* o : subtree)
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            // A component that never had Awake gets no OnDestroy.
            if (c.awoken_) {
                c.awoken_ = false;
                c.OnDestroy();
            }
        }
    // The parent outlives this object and would otherwise keep a dangling child pointer.
    if (Transform* parent = transform_->parent()) std::erase(parent->children_, transform_);
    transform_->parent_ = nullptr;
    // Reverse order frees children before parents: A with children B and C is listed A, B, C and
    // freed C, B, A. Each object dies when owned leaves scope.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject* o = *it;
        o->transform_->children_.clear();
        std::unique_ptr<GameObject> owned = o->scene_->Release(*o);
    }
}

void GameObject::RemoveComponentNow(Component& component) {
    // The transform lives as long as its object, since transform_ is dereferenced without a null
    // check.
    if (&component == transform_) return;
    if (component.enabledState_) {
        component.enabledState_ = false;
        component.OnDisable();
    }
    if (component.awoken_) {
        component.awoken_ = false;
        component.OnDestroy();
    }
    // Searched for only after the callbacks, which may have changed the vector. The erase destroys
    // the component, so the reference is dead afterwards.
    auto it = std::find_if(components_.begin(), components_.end(), [&](const auto& c) { return c.get() == &component; });
    if (it != components_.end()) components_.erase(it);
}

GameObject* GameObject::Find(std::string_view name) {
    for (Scene* scene : Engine::Current().scenes().loaded())
        for (const auto& o : scene->objects())
            if (o->activeInHierarchy_ && !o->destroyRequested_ && o->name_ == name) return o.get();
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    for (Scene* scene : Engine::Current().scenes().loaded())
        for (const auto& o : scene->objects())
            if (o->activeInHierarchy_ && !o->destroyRequested_ && o->tag_ == tag) found.push_back(o.get());
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    auto found = FindGameObjectsWithTag(tag);
    return found.empty() ? nullptr : found.front();
}

}  // namespace jorvel
