/*
 * Loads the settings asset from its JSON file through a loader registered with Assets, and falls
 * back to default values, so Settings::Load never returns null.
 */
#include "game/levels/Settings.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/serialize/FieldVisitor.h"
#include "engine/serialize/JsonFieldReader.h"
#include "engine/serialize/JsonFile.h"

namespace jorvel {

namespace {

// Returns null when the content file is not found or its JSON cannot be read. Otherwise the reader
// fills a fresh object through Settings::Visit, so a new setting has to be added there to be
// loaded.
std::shared_ptr<Asset> LoadSettings(std::string_view path) {
    std::string relative = std::string(path) + ".json";
    std::string file = Assets::ContentFile(relative);
    std::string label = Assets::ContentLabel(relative);
    std::shared_ptr<const Json> json = file.empty() ? nullptr : JsonFile::Read(file, label);
    if (!json) return nullptr;
    auto settings = std::make_shared<Settings>();
    FieldSource source{json.get(), label, "", {}, nullptr};
    JsonFieldReader(source).Read([&](FieldVisitor& visitor) { settings->Visit(visitor); });
    return settings;
}

// The comma expression turns the registration into a bool initializer, which runs it during static
// initialization.
const bool loaderRegistered = (Assets::RegisterLoader(typeid(Settings), LoadSettings), true);

}  // namespace

std::shared_ptr<Settings> Settings::Load() {
    if (auto settings = Assets::Load<Settings>(ResourcePath)) return settings;
    Log::Error("No settings asset '" + std::string(ResourcePath) + "'; the defaults apply");
    auto defaults = std::make_shared<Settings>();
    defaults->SetAssetPath(std::string(ResourcePath));
    return defaults;
}

void Settings::Visit(FieldVisitor& visitor) { visitor.Field("DemoMode", DemoMode); }

}  // namespace jorvel
