#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace jorvel {

// Keeps full screen, the resolution and vertical sync in the player preferences and applies them
// when the game starts; the display does not remember them between runs.
class GraphicsPreferences final : public Component {
    JORVEL_COMPONENT(GraphicsPreferences)

    static constexpr std::string_view FullScreenKey = "graphicsFullScreen";
    static constexpr std::string_view WidthKey = "graphicsWidth";
    static constexpr std::string_view HeightKey = "graphicsHeight";
    static constexpr std::string_view VSyncKey = "graphicsVSyncCount";

    // The display's settings as they are now.
    static void Save();
    // A resolution the display no longer offers is logged and the current one kept.
    static void Apply();

protected:
    void Awake() override;
};

}  // namespace jorvel
