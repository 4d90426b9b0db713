/*
 * Lets content create components from a type name. The macro registers a type through the
 * initialiser of a constant, before any content asks for it by name.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace jorvel {

class Component;

// Component types by name, for content loading.
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    // Returns true just so that the macro has a value to initialise its constant with.
    static bool Register(std::string_view typeName, Factory factory);
    // Gives null for an unknown name; otherwise the caller owns the new component.
    static std::unique_ptr<Component> Create(std::string_view typeName);
    static bool Has(std::string_view typeName);
    static std::vector<std::string> Names();
};

// Put once in the component's source file.
#define JORVEL_REGISTER_COMPONENT(TYPE)                                                                  \
    namespace {                                                                                          \
    const bool jorvelRegistered##TYPE =                                                                  \
        ::jorvel::ComponentRegistry::Register(TYPE::StaticTypeName, [] { return std::make_unique<TYPE>(); }); \
    }

}  // namespace jorvel
