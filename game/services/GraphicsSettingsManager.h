#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/platform/Resolution.h"

namespace jorvel {

class Prefab;
class ToggleKeyBlock;

// The graphics screen: full-screen and vertical-sync switches, and a resolution block per display
// mode in two columns below the spawn point.
class GraphicsSettingsManager final : public Component {
    JORVEL_COMPONENT(GraphicsSettingsManager)

    static constexpr float ColumnOffset = 2.0f;
    static constexpr float RowSpacing = 2.0f;

    // One entry per size, in the display's order of first appearance, reversed.
    static std::vector<Resolution> DistinctResolutions(const std::vector<Resolution>& resolutions);

    void InstantiateResolutionBlocks();
    void ToggleFullScreen(bool isOn);
    void ToggleVsync(bool isOn);

    void Visit(FieldVisitor& visitor) override;

    Ref<ToggleKeyBlock> _fullScreenKeyBlock;
    Ref<ToggleKeyBlock> _vsyncKeyBlock;
    Ref<Transform> _resolutionSpawnPoint;
    std::shared_ptr<Prefab> _resolutionKeyBlockRightPrefab;
    std::shared_ptr<Prefab> _resolutionKeyBlockLeftPrefab;
    std::shared_ptr<Prefab> _airBlockPrefab;

protected:
    void Start() override;

private:
    std::vector<ScopedConnection> toggles_;
};

}  // namespace jorvel
