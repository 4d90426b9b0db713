/*
 * Keeps one program-wide table from property names to functions that read and write a number on a
 * component. Entries are added during static initialisation, here for the object's own properties
 * and through Register for others. A user looks up the name first, then asks the entry for the
 * component on a given object, and passes that component to get or set.
 */
#include "engine/render/AnimatedProperty.h"

#include <map>

#include "engine/core/GameObject.h"

namespace jorvel {

namespace {

std::map<std::string, AnimatedProperty, std::less<>>& Properties() {
    // Built on first use, so static initialisers in other source files can register no matter
    // which of them runs first.
    static std::map<std::string, AnimatedProperty, std::less<>> properties;
    return properties;
}

AnimatedProperty TransformAxis(Vector3 (Transform::*read)() const, void (Transform::*write)(Vector3), int axis,
                               AnimatedProperty::Kind kind) {
    AnimatedProperty property;
    property.kind = kind;
    property.axis = axis;
    // The cast is unchecked. It holds because componentType stays empty, for which the member Find
    // returns the object's Transform.
    property.get = [read, axis](Component& c) { return (static_cast<Transform&>(c).*read)()[axis]; };
    // Transform is written as a whole vector, so the other two axes are read first and put back
    // unchanged.
    property.set = [read, write, axis](Component& c, float v) {
        auto& t = static_cast<Transform&>(c);
        Vector3 value = (t.*read)();
        value[axis] = v;
        (t.*write)(value);
    };
    return property;
}

bool RegisterBuiltIns() {
    const char* axes[] = {".x", ".y", ".z"};
    for (int axis = 0; axis < 3; ++axis) {
        using Kind = AnimatedProperty::Kind;
        AnimatedProperty::Register(std::string("localPosition") + axes[axis],
                                   TransformAxis(&Transform::localPosition, &Transform::SetLocalPosition, axis, Kind::Value));
        AnimatedProperty::Register(std::string("localScale") + axes[axis],
                                   TransformAxis(&Transform::localScale, &Transform::SetLocalScale, axis, Kind::Value));
        AnimatedProperty::Register(
            std::string("localEulerAngles") + axes[axis],
            TransformAxis(&Transform::localEulerAngles, &Transform::SetLocalEulerAngles, axis, Kind::EulerAngle));
    }
    AnimatedProperty active;
    active.kind = AnimatedProperty::Kind::Flag;
    active.get = [](Component& c) { return c.gameObject().activeSelf() ? 1.0f : 0.0f; };
    // Any number can arrive here, so 0.5 is the cut: 0.49 switches the object off and 0.5 switches
    // it on.
    active.set = [](Component& c, float v) { c.gameObject().SetActive(v >= 0.5f); };
    AnimatedProperty::Register("active", std::move(active));
    return true;
}

// The variable exists for its initialiser, which fills the table before main runs.
const bool builtInsRegistered = RegisterBuiltIns();

}  // namespace

// Matches the exact type name and returns the first such component, so a second one of the same
// type on the object is not reached.
Component* AnimatedProperty::Find(GameObject& object) const {
    if (componentType.empty()) return &object.transform();
    for (const auto& component : object.components())
        if (component->TypeName() == componentType) return component.get();
    return nullptr;
}

bool AnimatedProperty::Register(std::string name, AnimatedProperty property) {
    // A repeated name replaces the earlier entry in place. Map entries do not move, so pointers
    // handed out by Find stay valid and see the new content.
    Properties()[std::move(name)] = std::move(property);
    return true;
}

const AnimatedProperty* AnimatedProperty::Find(std::string_view name) {
    auto it = Properties().find(name);
    return it == Properties().end() ? nullptr : &it->second;
}

}  // namespace jorvel
