#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputActionMap.h"
#include "engine/input/InputControlScheme.h"

namespace jorvel {

// The game's actions: maps of actions, and the control schemes their bindings are grouped in.
class InputActionAsset {
public:
    InputActionMap& AddMap(std::string name);
    InputActionMap* FindActionMap(std::string_view name) const;
    // "Map/Action", or "Action" for the first action of that name in any map.
    InputAction* FindAction(std::string_view name) const;
    const std::vector<std::unique_ptr<InputActionMap>>& maps() const { return maps_; }

    void AddControlScheme(InputControlScheme scheme) { schemes_.push_back(std::move(scheme)); }
    const std::vector<InputControlScheme>& controlSchemes() const { return schemes_; }
    const InputControlScheme* FindControlScheme(std::string_view name) const;

    void Enable();
    void Disable();

    // Every override of every action as JSON text, for the player's preferences. An asset without
    // overrides gives a valid, empty set.
    std::string SaveBindingOverridesAsJson() const;
    // Applies a text made by SaveBindingOverridesAsJson, replacing the overrides present unless
    // `removeExisting` is false. Entries naming unknown actions or bindings are skipped; a text that
    // is not such a set changes nothing and returns false.
    bool LoadBindingOverridesFromJson(std::string_view json, bool removeExisting = true);
    void RemoveAllBindingOverrides();

    template <class F>
    void ForEachAction(F&& f) const {
        for (const auto& map : maps_)
            for (const auto& action : map->actions()) f(*action);
    }

private:
    std::vector<std::unique_ptr<InputActionMap>> maps_;
    std::vector<InputControlScheme> schemes_;
};

}  // namespace jorvel
