#pragma once

#include <memory>
#include <string_view>

#include "engine/serialize/Asset.h"

namespace jorvel {

class FieldVisitor;

// The project's configuration asset, content/GlobalSettings/Settings.json.
class Settings final : public Asset {
public:
    static constexpr std::string_view ResourcePath = "GlobalSettings/Settings";

    // The project's settings; a missing or broken asset is reported and gives the defaults.
    static std::shared_ptr<Settings> Load();

    bool DemoMode = false;

    void Visit(FieldVisitor& visitor);
};

}  // namespace jorvel
