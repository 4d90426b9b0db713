/*
 * Connects the blocks of the graphics settings scene to the display. Start sets the two toggle
 * blocks to the display's current state, subscribes to them and spawns one block for each distinct
 * resolution. A toggle changes the display first, then saves through GraphicsPreferences, which
 * reads the display back, and finally updates its block.
 */
#include "game/services/GraphicsSettingsManager.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Display.h"
#include "engine/platform/Screen.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "engine/serialize/Prefab.h"
#include "game/blocks/ToggleKeyBlock.h"
#include "game/services/GraphicsPreferences.h"
#include "game/services/ResolutionKeyBlock.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(GraphicsSettingsManager)

namespace {

std::string SizeText(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

}  // namespace

// Entries with the same width and height count as one, and the first is kept. The order is then
// reversed: 800x600, 800x600, 1920x1080 becomes 1920x1080, 800x600, so an ascending list puts the
// largest first.
std::vector<Resolution> GraphicsSettingsManager::DistinctResolutions(const std::vector<Resolution>& resolutions) {
    std::vector<Resolution> distinct;
    for (const Resolution& resolution : resolutions) {
        const bool known = std::any_of(distinct.begin(), distinct.end(), [&](const Resolution& seen) {
            return seen.width == resolution.width && seen.height == resolution.height;
        });
        if (!known) distinct.push_back(resolution);
    }
    std::reverse(distinct.begin(), distinct.end());
    return distinct;
}

void GraphicsSettingsManager::Start() {
    if (_fullScreenKeyBlock) {
        // Set before the handler is connected, so the initial state cannot come back as a toggle
        // and trigger a save.
        _fullScreenKeyBlock->ChangeActiveState(Display::fullScreen(), false, false);
        toggles_.emplace_back(_fullScreenKeyBlock->OnToggleChange.Connect([this](bool on) { ToggleFullScreen(on); }));
    }
    if (_vsyncKeyBlock) {
        // Only a count of exactly 1 shows as on; a count of 2 shows as off.
        _vsyncKeyBlock->ChangeActiveState(Display::vSyncCount() == 1, false, false);
        toggles_.emplace_back(_vsyncKeyBlock->OnToggleChange.Connect([this](bool on) { ToggleVsync(on); }));
    }
    for (const Resolution& resolution : Display::resolutions()) Log::Info(SizeText(resolution.width, resolution.height));
    Log::Info("Current resolution: " + SizeText(Screen::width(), Screen::height()));
    InstantiateResolutionBlocks();
}

void GraphicsSettingsManager::InstantiateResolutionBlocks() {
    // The spawn point and both column prefabs are required; the air block is optional.
    if (!_resolutionSpawnPoint || !_resolutionKeyBlockLeftPrefab || !_resolutionKeyBlockRightPrefab) return;
    Transform& spawnPoint = *_resolutionSpawnPoint;
    const std::vector<Resolution> resolutions = DistinctResolutions(Display::resolutions());
    for (std::size_t k = 0; k < resolutions.size(); ++k) {
        // Integer division puts two entries in each row: 0 and 1 in the first, 2 and 3 in the
        // second. Five resolutions fill three rows, the last with a left block only.
        const Vector3 row = spawnPoint.position() + Vector3(0.0f, -RowSpacing * static_cast<float>(k / 2), 0.0f);
        GameObject* created = nullptr;
        if (k % 2 == 1) {
            created = &Instantiate(*_resolutionKeyBlockRightPrefab, row + Vector3(ColumnOffset, 0.0f, 0.0f), Quaternion::identity(), &spawnPoint);
        } else {
            // Placed between the columns together with the left block, so each row gets exactly
            // one, even a row without a right block.
            if (_airBlockPrefab) Instantiate(*_airBlockPrefab, row, Quaternion::identity(), &spawnPoint);
            created = &Instantiate(*_resolutionKeyBlockLeftPrefab, row - Vector3(ColumnOffset, 0.0f, 0.0f), Quaternion::identity(), &spawnPoint);
        }
        // The component may sit on a child of the prefab; a prefab without one is still placed but
        // receives no resolution.
        if (ResolutionKeyBlock* block = created->GetComponentInChildren<ResolutionKeyBlock>()) block->SetResolution(resolutions[k]);
    }
}

void GraphicsSettingsManager::ToggleFullScreen(bool isOn) {
    Display::SetFullScreen(isOn);
    GraphicsPreferences::Save();
    // Shows what the display now reports, not what was asked for, so a refused change does not
    // leave the block in the wrong state.
    if (_fullScreenKeyBlock) _fullScreenKeyBlock->ChangeActiveState(Display::fullScreen(), false, false);
}

void GraphicsSettingsManager::ToggleVsync(bool isOn) {
    Display::SetVSyncCount(isOn ? 1 : 0);
    // Must follow the change, since Save stores the count the display holds. It writes the full
    // screen mode and size as well.
    GraphicsPreferences::Save();
    if (_vsyncKeyBlock) _vsyncKeyBlock->ChangeActiveState(isOn, false, false);
}

void GraphicsSettingsManager::Visit(FieldVisitor& visitor) {
    visitor.Field("_fullScreenKeyBlock", _fullScreenKeyBlock);
    visitor.Field("_vsyncKeyBlock", _vsyncKeyBlock);
    visitor.Field("_resolutionSpawnPoint", _resolutionSpawnPoint);
    visitor.Field("_resolutionKeyBlockRightPrefab", _resolutionKeyBlockRightPrefab);
    visitor.Field("_resolutionKeyBlockLeftPrefab", _resolutionKeyBlockLeftPrefab);
    visitor.Field("_airBlockPrefab", _airBlockPrefab);
}

}  // namespace jorvel
