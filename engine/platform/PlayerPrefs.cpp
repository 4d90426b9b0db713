/*
 * Keeps the preferences as one JSON object in a process-wide store that Values loads on first
 * access. Getters look keys up through Find; changes mark the store dirty, and Save clears the
 * mark once the file is written. The Engine reset replaces the store, so the flush at shutdown has
 * to run before it or unsaved changes are lost.
 */
#include "engine/platform/PlayerPrefs.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Storage.h"

namespace jorvel {

namespace {

struct Store {
    nlohmann::json values = nlohmann::json::object();
    bool loaded = false;
    bool dirty = false;
};

Store& State() {
    static Store store;
    return store;
}

// Saves what the Engine's run left unsaved.
class PlayerPrefsFlush final : public EngineSystem {
public:
    ~PlayerPrefsFlush() override {
        if (State().dirty) PlayerPrefs::Save();
    }
};

const bool registered = [] {
    Engine::RegisterReset([] { State() = Store(); });
    Engine::RegisterSystemFactory([](Engine& engine) { engine.AddSystem(std::make_unique<PlayerPrefsFlush>()); });
    return true;
}();

nlohmann::json& Values() {
    Store& store = State();
    if (store.loaded) return store.values;
    // Set before reading, so a missing or unreadable file is tried once and not again on every
    // access.
    store.loaded = true;
    std::string path = Storage::PathOf(PlayerPrefs::kFileName);
    auto text = Storage::ReadAllText(path);
    if (!text) return store.values;
    // With exceptions off, bad text gives a discarded value. Valid JSON that is not an object,
    // such as [1], is refused too, because lookups need keys.
    auto parsed = nlohmann::json::parse(*text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) Log::Error("Player preferences unreadable, starting empty: " + path);
    else store.values = std::move(parsed);
    return store.values;
}

// The pointer leads into the store, so use it before anything changes or resets the values. A key
// holding null is still found.
const nlohmann::json* Find(std::string_view key) {
    nlohmann::json& values = Values();
    auto it = values.find(key);
    return it == values.end() ? nullptr : &*it;
}

void Set(std::string_view key, nlohmann::json value) {
    Values()[std::string(key)] = std::move(value);
    State().dirty = true;
}

}  // namespace

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const nlohmann::json* value = Find(key);
    return value && value->is_string() ? value->get<std::string>() : std::string(defaultValue);
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    const nlohmann::json* value = Find(key);
    // True for signed and unsigned numbers alike. The parser stores non-negative integers as
    // unsigned, so each kind has its own range check: 3000000000 gives the default.
    if (!value || !value->is_number_integer()) return defaultValue;
    // The file is outside data: a number beyond an int is not one that SetInt wrote.
    if (value->is_number_unsigned())
        return value->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                   ? value->get<int>()
                   : defaultValue;
    const auto number = value->get<std::int64_t>();
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()
               ? static_cast<int>(number)
               : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const nlohmann::json* value = Find(key);
    if (!value || !value->is_number_float()) return defaultValue;
    // Checked as a double first, since casting a value outside float's range is undefined; 1e300
    // gives the default.
    const double number = value->get<double>();
    return std::isfinite(number) && std::abs(number) <= std::numeric_limits<float>::max() ? static_cast<float>(number)
                                                                                         : defaultValue;
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
void PlayerPrefs::SetInt(std::string_view key, int value) { Set(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    // JSON has no such numbers; the file would hold null anyway.
    if (!std::isfinite(value)) {
        Log::Error("Player preference '" + std::string(key) + "' is not a finite number; it reads back as the default");
        // The null replaces any earlier value, so GetFloat gives the default although HasKey is
        // true.
        Set(key, nullptr);
        return;
    }
    Set(key, static_cast<double>(value));
}

bool PlayerPrefs::HasKey(std::string_view key) { return Find(key) != nullptr; }

void PlayerPrefs::DeleteKey(std::string_view key) {
    if (Values().erase(std::string(key)) > 0) State().dirty = true;
}

void PlayerPrefs::DeleteAll() {
    // Going through Values marks the store as loaded, so the old file is not read back over the
    // emptied object.
    Values() = nlohmann::json::object();
    State().dirty = true;
}

bool PlayerPrefs::Save() {
    std::string text;
    try {
        text = Values().dump(2);
    } catch (const nlohmann::json::exception&) {
        // Text set from outside (a clipboard, a device name) may not be UTF-8; keep the rest of it.
        Log::Error("Player preferences hold text that is not UTF-8; its invalid bytes are saved as U+FFFD");
        text = Values().dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    // A failed write leaves the store dirty, so a later Save or the flush tries again.
    if (!Storage::WriteAllText(Storage::PathOf(kFileName), text)) return false;
    State().dirty = false;
    return true;
}

}  // namespace jorvel
