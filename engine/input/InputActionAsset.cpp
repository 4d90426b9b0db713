/*
 * Finds and switches actions across the maps, and turns the player's binding overrides into JSON
 * and back. Saving writes one entry per overridden binding with the action's full name, the
 * binding's id, its default path and the override. Loading resolves each entry through FindAction
 * and FindOverriddenBinding, then hands the new path to the action.
 */
#include "engine/input/InputActionAsset.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace jorvel {

// Maps are held by pointer, so the returned reference stays good as the list grows. Names are not
// checked for duplicates; lookups return the first match.
InputActionMap& InputActionAsset::AddMap(std::string name) {
    maps_.push_back(std::make_unique<InputActionMap>(std::move(name)));
    maps_.back()->AttachTo(*this);
    return *maps_.back();
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view name) const {
    for (const auto& map : maps_)
        if (map->name() == name) return map.get();
    return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view name) const {
    // Split at the first slash: "Player/Undo" looks for "Undo" in "Player" alone, and an unknown
    // map gives null without trying the others.
    if (auto slash = name.find('/'); slash != std::string_view::npos) {
        InputActionMap* map = FindActionMap(name.substr(0, slash));
        return map ? map->FindAction(name.substr(slash + 1)) : nullptr;
    }
    for (const auto& map : maps_)
        if (InputAction* action = map->FindAction(name)) return action;
    return nullptr;
}

const InputControlScheme* InputActionAsset::FindControlScheme(std::string_view name) const {
    for (const auto& scheme : schemes_)
        if (scheme.name == name) return &scheme;
    return nullptr;
}

void InputActionAsset::Enable() {
    for (auto& map : maps_) map->Enable();
}

void InputActionAsset::Disable() {
    for (auto& map : maps_) map->Disable();
}

void InputActionAsset::RemoveAllBindingOverrides() {
    for (auto& map : maps_) map->RemoveAllBindingOverrides();
}

std::string InputActionAsset::SaveBindingOverridesAsJson() const {
    nlohmann::json list = nlohmann::json::array();
    ForEachAction([&](const InputAction& action) {
        for (const auto& binding : action.bindings()) {
            if (binding.overridePath.empty()) continue;
            list.push_back({{"action", action.fullName()},
                            {"id", binding.id},
                            {"originalPath", binding.path},
                            {"path", binding.overridePath}});
        }
    });
    return nlohmann::json{{"bindings", list}}.dump();
}

namespace {

// The binding an override entry was made for: by id, as long as it still has the default path it
// had then; otherwise the binding that now has that default path.
int FindOverriddenBinding(const InputAction& action, const std::string& id, const std::string& originalPath) {
    // An id can come to mean another binding when the defaults are reordered, so a match by id
    // also needs the same default path. Composites are passed over because their path names a
    // composite type, not a control.
    const auto& bindings = action.bindings();
    for (std::size_t i = 0; i < bindings.size(); ++i)
        if (bindings[i].id == id && !bindings[i].isComposite &&
            (originalPath.empty() || bindings[i].path == originalPath))
            return static_cast<int>(i);
    if (originalPath.empty()) return -1;
    for (std::size_t i = 0; i < bindings.size(); ++i)
        if (!bindings[i].isComposite && bindings[i].path == originalPath) return static_cast<int>(i);
    return -1;
}

std::string StringOf(const nlohmann::json& entry, const char* key) {
    auto it = entry.find(key);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

bool InputActionAsset::LoadBindingOverridesFromJson(std::string_view json, bool removeExisting) {
    nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
    // All checks on the text come before the removal below, so an unreadable text leaves the
    // present overrides alone.
    if (parsed.is_discarded() || !parsed.is_object() || !parsed.contains("bindings") || !parsed["bindings"].is_array()) {
        Log::Error("Binding overrides are not readable; keeping the current bindings");
        return false;
    }
    if (removeExisting) RemoveAllBindingOverrides();
    for (const auto& entry : parsed["bindings"]) {
        if (!entry.is_object()) continue;
        InputAction* action = FindAction(StringOf(entry, "action"));
        std::string path = StringOf(entry, "path");
        int index = action ? FindOverriddenBinding(*action, StringOf(entry, "id"), StringOf(entry, "originalPath")) : -1;
        // An unknown action also gives index -1, so `action` is not null past this test. An empty
        // path does not parse, so such an entry is skipped.
        if (index < 0 || !InputControlPath::Parse(path).valid()) {
            Log::Error("Skipping binding override " + entry.dump());
            continue;
        }
        action->ApplyBindingOverride(index, path);
    }
    return true;
}

}  // namespace jorvel
