/*
 * Maps component type names to the factories that create them, in one process-wide table.
 */
#include "engine/serialize/ComponentRegistry.h"

#include <map>

#include "engine/core/Component.h"

namespace jorvel {

namespace {
// Built on first use, because registrations run during static initialisation. The transparent
// comparison allows lookups by string_view without a temporary string.
std::map<std::string, ComponentRegistry::Factory, std::less<>>& Factories() {
    static std::map<std::string, ComponentRegistry::Factory, std::less<>> factories;
    return factories;
}
}  // namespace

bool ComponentRegistry::Register(std::string_view typeName, Factory factory) {
    // Registering a name again replaces its factory.
    Factories()[std::string(typeName)] = std::move(factory);
    return true;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName) {
    auto it = Factories().find(typeName);
    return it == Factories().end() ? nullptr : it->second();
}

bool ComponentRegistry::Has(std::string_view typeName) { return Factories().find(typeName) != Factories().end(); }

// The names come out sorted, as the map is ordered.
std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& [name, factory] : Factories()) names.push_back(name);
    return names;
}

}  // namespace jorvel
