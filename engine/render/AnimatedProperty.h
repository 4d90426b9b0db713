#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace jorvel {

class Component;
class GameObject;

// A number on a scene object that animation clips can drive, found by name: "localPosition.x",
// "localEulerAngles.y", "localScale.z" and "active" belong to the object itself; a component's are
// "Type.field" ("CanvasGroup.alpha", "Image.color.a"), registered by the component's own source.
struct AnimatedProperty {
    enum class Kind {
        Value,
        // On when the value is 0.5 or more; stepped between keys, never blended halfway.
        Flag,
        // One axis of the local Euler angles; the animator sets the three together.
        EulerAngle,
    };

    // Empty for the object's own properties.
    std::string_view componentType;
    std::function<float(Component&)> get;
    std::function<void(Component&, float)> set;
    Kind kind = Kind::Value;
    int axis = 0;

    // The component that holds the property on `object`, or null when the object has none.
    Component* Find(GameObject& object) const;

    static bool Register(std::string name, AnimatedProperty property);
    static const AnimatedProperty* Find(std::string_view name);

    template <class T>
    static bool RegisterAccessors(std::string name, std::function<float(T&)> get, std::function<void(T&, float)> set) {
        AnimatedProperty property;
        property.componentType = T::StaticTypeName;
        property.get = [get = std::move(get)](Component& c) { return get(static_cast<T&>(c)); };
        property.set = [set = std::move(set)](Component& c, float v) { set(static_cast<T&>(c), v); };
        return Register(std::move(name), std::move(property));
    }
    template <class T>
    static bool RegisterMember(std::string name, float T::*member) {
        return RegisterAccessors<T>(
            std::move(name), [member](T& t) { return t.*member; }, [member](T& t, float v) { t.*member = v; });
    }
    // Registers prefix.r, .g, .b and .a.
    template <class T>
    static bool RegisterColor(const std::string& prefix, Color T::*member) {
        struct Channel {
            const char* suffix;
            float Color::*field;
        };
        for (Channel channel : {Channel{".r", &Color::r}, Channel{".g", &Color::g}, Channel{".b", &Color::b},
                                Channel{".a", &Color::a}}) {
            float Color::*field = channel.field;
            RegisterAccessors<T>(
                prefix + channel.suffix, [member, field](T& t) { return (t.*member).*field; },
                [member, field](T& t, float v) { (t.*member).*field = v; });
        }
        return true;
    }
};

}  // namespace jorvel
