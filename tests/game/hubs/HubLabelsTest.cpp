#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/blocks/LevelBlock.h"
#include "game/blocks/LevelLockBlock.h"
#include "game/core/ActionManager.h"
#include "tests/game/hubs/HubGame.h"

namespace jorvel::test {
namespace {

// What something covers on screen, in viewport units.
struct ScreenBox {
    Vector2 min{1e9f, 1e9f};
    Vector2 max{-1e9f, -1e9f};
    bool behindCamera = false;

    void Add(const Camera& camera, Vector3 world) {
        const Vector3 p = camera.WorldToViewportPoint(world);
        behindCamera = behindCamera || p.z <= 0.0f;
        min = Vector2(std::min(min.x, p.x), std::min(min.y, p.y));
        max = Vector2(std::max(max.x, p.x), std::max(max.y, p.y));
    }
    bool OnScreen() const { return !behindCamera && max.x > 0.0f && min.x < 1.0f && max.y > 0.0f && min.y < 1.0f; }
    bool Overlaps(const ScreenBox& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
};

ScreenBox BlockOnScreen(const Camera& camera, const LevelBlock& block) {
    ScreenBox box;
    const Vector3 centre = block.transform().position();
    for (int corner = 0; corner < 8; ++corner)
        box.Add(camera, centre + Vector3(corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f));
    return box;
}

// The ink of a centred label line: as wide and tall as its text needs, about its rect's centre.
ScreenBox LineOnScreen(const Camera& camera, Text& line) {
    auto& rect = *line.GetComponent<RectTransform>();
    const auto corners = rect.GetWorldCorners();
    const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    const Vector3 across = (corners[3] - corners[0]) * (0.5f * line.preferredWidth() / rect.rect().width);
    const Vector3 up = (corners[1] - corners[0]) * (0.5f * line.preferredHeight() / rect.rect().height);
    ScreenBox box;
    for (const Vector3 side : {across, across * -1.0f})
        for (const Vector3 height : {up, up * -1.0f}) box.Add(camera, centre + side + height);
    return box;
}

// The hub's camera orbits slowly. While it looks across the path, as the hub opens (the path running
// over the screen, within 45 degrees of the opening view), no level's name or number may lie over
// a level's block, its own included, or over another level's name; looking along the path, nearer
// things hide farther ones as they will.
bool LooksAcrossThePath(const Camera& camera, float openingYaw) {
    return std::abs(Mathf::DeltaAngle(camera.transform().eulerAngles().y, openingYaw)) <= 45.0f;
}

constexpr float kOpeningYaw = -45.0f;

void ExpectLabelsClear(const char* hub, int step) {
    const Camera& camera = *Camera::main();
    const auto blocks = FindObjectsOfType<LevelBlock>();
    for (LevelBlock* labelled : blocks)
        for (Text* line : {labelled->_levelNumberText.get(), labelled->_levelNameText.get()}) {
            const ScreenBox label = LineOnScreen(camera, *line);
            if (!label.OnScreen()) continue;
            for (LevelBlock* other : blocks) {
                const ScreenBox block = BlockOnScreen(camera, *other);
                EXPECT_FALSE(block.OnScreen() && label.Overlaps(block))
                    << hub << " at corner " << step << ": the label \"" << line->text << "\" of "
                    << labelled->_levelToLoad << " covers the block of " << other->_levelToLoad;
                if (other == labelled) continue;
                const ScreenBox otherName = LineOnScreen(camera, *other->_levelNameText);
                EXPECT_FALSE(otherName.OnScreen() && label.Overlaps(otherName))
                    << hub << " at corner " << step << ": \"" << line->text << "\" runs into \""
                    << other->_levelNameText->text << "\"";
            }
        }
}

// Walked from corner to corner with its locks open, seen through the hub's camera once it has
// caught up at each corner.
// Walked from corner to corner with its locks open, seen through the hub's camera once it has
// caught up at each corner.
TEST(HubLabels, WhileTheCameraLooksAcrossThePathNoLevelsLabelCoversABlockOrAnotherName) {
    for (const char* hub : {"LevelSelectMountain", "LevelSelectForest"}) {
        HubGame game(false);
        ASSERT_TRUE(game.Load(hub));
        for (const LevelLockBlock* lock : FindObjectsOfType<LevelLockBlock>()) {
            HubGame::Progress().MarkLockOpened(lock->_lockID);
            HubGame::Progress().MarkLockLookedAt(lock->_lockID);
        }
        ASSERT_TRUE(game.Load(hub));
        game.Advance(3.0);
        for (int step = 0;; ++step) {
            if (LooksAcrossThePath(*Camera::main(), kOpeningYaw)) ExpectLabelsClear(hub, step);
            const std::size_t turns = ActionManager::PlayerEvents.size();
            game.Slide(step % 2 == 0 ? "Right" : "Forward");
            if (ActionManager::PlayerEvents.size() == turns) break;
            game.Advance(1.5);
        }
    }
}

}  // namespace
}  // namespace jorvel::test
