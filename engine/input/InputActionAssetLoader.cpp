/*
 * Builds an action asset from JSON text by walking down from schemes and maps to actions, bindings
 * and composite parts. Each reading step gets the object to read, the asset, map or action to add
 * to, and `where`, the entry's position in the text, such as "/maps/0/actions/2", which is put in
 * front of logged mistakes. A bad entry is reported and left out while its siblings are still
 * read.
 */
#include "engine/input/InputActionAssetLoader.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace jorvel {

namespace {

using nlohmann::json;

class Reader {
public:
    explicit Reader(std::string_view source) : source_(source) {}

    void Error(const std::string& where, const std::string& what) const {
        Log::Error(std::string(source_) + " " + where + ": " + what);
    }

    // A missing key gives an empty string without a message, while a value of the wrong type is
    // logged and also gives an empty string. Callers therefore test for empty to detect a missing
    // required field or to choose a default.
    std::string String(const json& object, const char* key, const std::string& where) const {
        auto it = object.find(key);
        if (it == object.end()) return {};
        if (!it->is_string()) {
            Error(where + "/" + key, "expected a string");
            return {};
        }
        return it->get<std::string>();
    }

    void ReadScheme(InputActionAsset& asset, const json& entry, const std::string& where) const {
        InputControlScheme scheme;
        scheme.name = String(entry, "name", where);
        scheme.bindingGroup = String(entry, "bindingGroup", where);
        // Without a group of its own, a scheme uses its name as the group that bindings refer to.
        if (scheme.bindingGroup.empty()) scheme.bindingGroup = scheme.name;
        if (auto devices = entry.find("devices"); devices != entry.end() && devices->is_array())
            for (const auto& layout : *devices)
                if (layout.is_string()) scheme.deviceLayouts.push_back(layout.get<std::string>());
        if (scheme.name.empty()) return Error(where, "a control scheme needs a name");
        asset.AddControlScheme(std::move(scheme));
    }

    void ReadMap(InputActionAsset& asset, const json& entry, const std::string& where) const {
        std::string name = String(entry, "name", where);
        if (name.empty()) return Error(where, "an action map needs a name");
        // The map is added before its actions are looked at, so one without an "actions" array
        // still exists, empty.
        InputActionMap& map = asset.AddMap(name);
        auto actions = entry.find("actions");
        if (actions == entry.end() || !actions->is_array()) return;
        // The index counts entries that are skipped too, so the logged position matches the place
        // in the JSON array.
        for (std::size_t i = 0; i < actions->size(); ++i)
            if ((*actions)[i].is_object()) ReadAction(map, (*actions)[i], where + "/actions/" + std::to_string(i));
    }

    void ReadAction(InputActionMap& map, const json& entry, const std::string& where) const {
        std::string name = String(entry, "name", where);
        if (name.empty()) return Error(where, "an action needs a name");
        std::string typeName = String(entry, "type", where);
        // A missing type means Button, but an unknown one rejects the whole action before it is
        // added to the map.
        InputActionType type = InputActionType::Button;
        if (typeName == "Value") type = InputActionType::Value;
        else if (typeName == "PassThrough") type = InputActionType::PassThrough;
        else if (!typeName.empty() && typeName != "Button") return Error(where, "unknown action type \"" + typeName + "\"");
        // Only the exact text "Vector2" selects a 2D value; "Axis", a missing key and other texts
        // all give Float.
        InputValueKind kind = String(entry, "valueType", where) == "Vector2" ? InputValueKind::Vector2 : InputValueKind::Float;
        InputAction& action = map.AddAction(name, type, kind);

        std::string error;
        InputInteraction interaction;
        // A mistake in the interactions or processors is logged but does not drop the action; its
        // bindings are still read.
        if (!InputInteraction::Parse(String(entry, "interactions", where), interaction, error)) Error(where, error);
        action.SetInteractions(interaction);
        std::vector<InputProcessor> processors;
        if (!InputProcessor::ParseList(String(entry, "processors", where), processors, error)) Error(where, error);
        action.SetProcessors(std::move(processors));

        auto bindings = entry.find("bindings");
        if (bindings == entry.end() || !bindings->is_array()) return;
        for (std::size_t i = 0; i < bindings->size(); ++i)
            if ((*bindings)[i].is_object()) ReadBinding(action, (*bindings)[i], where + "/bindings/" + std::to_string(i));
    }

    // A plain binding becomes one entry in the action's list. A composite becomes an entry for
    // itself followed by one for each valid part, so a "2DVector" with four good parts adds five.
    void ReadBinding(InputAction& action, const json& entry, const std::string& where) const {
        InputBinding binding;
        binding.groups = String(entry, "groups", where);
        binding.processors = String(entry, "processors", where);
        binding.name = String(entry, "name", where);
        std::string composite = String(entry, "composite", where);
        if (composite.empty()) {
            binding.path = String(entry, "path", where);
            if (!InputControlPath::Parse(binding.path).valid())
                return Error(where, "\"" + binding.path + "\" is not a binding path");
            return Add(action, std::move(binding), String(entry, "id", where));
        }
        if (composite != "2DVector" && composite != "1DAxis" && composite != "OneModifier")
            return Error(where, "unknown composite \"" + composite + "\"");
        // For a composite the path holds the type name, so it is checked against the known types
        // above and not parsed as a control path.
        binding.path = composite;
        binding.isComposite = true;
        // The composite goes in before its parts, since parts belong to the composite they follow.
        // It is passed as a copy because its groups are still needed below.
        Add(action, binding, String(entry, "id", where));
        auto parts = entry.find("parts");
        if (parts == entry.end() || !parts->is_array()) return Error(where, "a composite needs parts");
        for (std::size_t i = 0; i < parts->size(); ++i) {
            const json& partEntry = (*parts)[i];
            std::string partWhere = where + "/parts/" + std::to_string(i);
            if (!partEntry.is_object()) continue;
            InputBinding part;
            part.isPartOfComposite = true;
            part.name = String(partEntry, "part", partWhere);
            part.path = String(partEntry, "path", partWhere);
            part.processors = String(partEntry, "processors", partWhere);
            // Parts take over the composite's groups; a "groups" key on a part is not read.
            part.groups = binding.groups;
            if (!InputControlPath::Parse(part.path).valid()) {
                Error(partWhere, "\"" + part.path + "\" is not a binding path");
                // Only this part is dropped; the composite and its other parts stay.
                continue;
            }
            Add(action, std::move(part), String(partEntry, "id", partWhere));
        }
    }

    // Ids default to the binding's place, so overrides find their binding again.
    static void Add(InputAction& action, InputBinding binding, std::string id) {
        // The count is taken before the binding is added, so it equals the number of bindings
        // ahead of it: the third binding of "Player/Undo" gets "Player/Undo#2". Rejected bindings
        // take no number.
        binding.id = id.empty() ? action.fullName() + "#" + std::to_string(action.bindings().size()) : std::move(id);
        action.AddBinding(std::move(binding));
    }

private:
    // A view, not a copy, so the text it refers to must outlive the reader.
    std::string_view source_;
};

}  // namespace

std::unique_ptr<InputActionAsset> InputActionAssetLoader::FromJson(std::string_view text, std::string_view source) {
    // Created before parsing, so text that is not a JSON object still yields an asset, only an
    // empty one.
    auto asset = std::make_unique<InputActionAsset>();
    Reader reader(source);
    // With exceptions turned off, a syntax error gives a discarded value, which the next test
    // catches.
    json parsed = json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        reader.Error("", "not a JSON object");
        return asset;
    }
    if (auto schemes = parsed.find("controlSchemes"); schemes != parsed.end() && schemes->is_array())
        for (std::size_t i = 0; i < schemes->size(); ++i)
            if ((*schemes)[i].is_object()) reader.ReadScheme(*asset, (*schemes)[i], "/controlSchemes/" + std::to_string(i));
    if (auto maps = parsed.find("maps"); maps != parsed.end() && maps->is_array())
        for (std::size_t i = 0; i < maps->size(); ++i)
            if ((*maps)[i].is_object()) reader.ReadMap(*asset, (*maps)[i], "/maps/" + std::to_string(i));
    return asset;
}

}  // namespace jorvel
