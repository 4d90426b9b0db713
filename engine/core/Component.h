#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace jorvel {

class Collider;
class FieldVisitor;
class GameObject;
class Routine;
class Transform;

// Declares a component's type name, and which frame phases the type has work in; put it first in
// the class body.
#define JORVEL_COMPONENT(TYPE)                                      \
public:                                                             \
    [[maybe_unused]] static constexpr std::string_view StaticTypeName = #TYPE; \
    std::string_view TypeName() const override { return #TYPE; }    \
    std::uint8_t FramePhases() const override {                     \
        return ::jorvel::FramePhasesOf(&TYPE::Update, &TYPE::FixedUpdate, &TYPE::LateUpdate); \
    }                                                               \
                                                                    \
public:

using RoutineId = unsigned long long;

namespace FramePhase {
constexpr std::uint8_t Update = 1, FixedUpdate = 2, LateUpdate = 4, All = 7;
}

class Component;

// A method still Component's own was not overridden on the way down to the type.
template <class U, class F, class L>
constexpr std::uint8_t FramePhasesOf(U, F, L) {
    using Inherited = void (Component::*)();
    return (std::is_same_v<U, Inherited> ? 0 : FramePhase::Update) |
           (std::is_same_v<F, Inherited> ? 0 : FramePhase::FixedUpdate) |
           (std::is_same_v<L, Inherited> ? 0 : FramePhase::LateUpdate);
}

// Behaviour attached to a GameObject. The engine calls the lifecycle methods; see Engine for the order.
class Component : public Object {
public:
    ~Component() override;

    virtual std::string_view TypeName() const = 0;
    // FramePhase bits of the methods the type overrides: the engine's frame loops pass over the
    // components that would only run an empty one. Every phase for a type that does not say.
    virtual std::uint8_t FramePhases() const;
    // Every field of the component, for loading, dumping and inspection.
    virtual void Visit(FieldVisitor& visitor) {}

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return enabledState_; }
    bool destroyRequested() const { return destroyRequested_; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Routines run until they finish, are stopped, or this component is destroyed or its object deactivated.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    // Delayed calls in scaled seconds; cancelled with the component.
    void Invoke(std::function<void()> call, float delay);
    void InvokeRepeating(std::function<void()> call, float delay, float interval);
    void CancelInvoke();

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    void RequestDestroy() override;

private:
    friend class GameObject;
    friend class ComponentCalls;
    friend class Engine;

    GameObject* gameObject_ = nullptr;
    // Places in the Engine's list of components and in its list of this exact type; -1 when not in them.
    int engineSlot_ = -1;
    int typeSlot_ = -1;
    std::vector<Component*>* typeList_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledState_ = false;
    bool destroyRequested_ = false;
};

// The engine's way into the lifecycle methods; game code never calls these.
class ComponentCalls {
public:
    static void Start(Component& c);
    static void Update(Component& c) { c.Update(); }
    static void LateUpdate(Component& c) { c.LateUpdate(); }
    static void FixedUpdate(Component& c) { c.FixedUpdate(); }
    static void TriggerEnter(Component& c, Collider& other) { c.OnTriggerEnter(other); }
    static void TriggerExit(Component& c, Collider& other) { c.OnTriggerExit(other); }
    static bool Started(const Component& c) { return c.started_; }
};

}  // namespace jorvel

#include "engine/core/GameObject.h"

namespace jorvel {

template <class T>
T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }
template <class T>
std::vector<T*> Component::GetComponents() const { return gameObject_->GetComponents<T>(); }
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace jorvel
