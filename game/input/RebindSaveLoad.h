#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace jorvel {

class InputActionAsset;

// Keeps the player's binding overrides in the player preferences: applied when enabled, stored
// when disabled, and stored at once after every change made in the menus.
class RebindSaveLoad final : public Component {
    JORVEL_COMPONENT(RebindSaveLoad)

    static constexpr std::string_view PrefsKey = "rebinds";

    // A text that cannot be read is logged and leaves the default bindings.
    static void Load(InputActionAsset& actions);
    static void Save(const InputActionAsset& actions);
    // The same for the game's own actions.
    static void LoadGameActions();
    static void SaveGameActions();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace jorvel
