/*
 * Holds two switches for a level, read through getters and reachable for a field visitor through
 * Visit.
 */
#pragma once

#include "engine/core/Component.h"

namespace jorvel {

// Per-level switches, one per level scene.
class LevelSettings final : public Component {
    JORVEL_COMPONENT(LevelSettings)

    bool ShowUndoTutorialWhenStuck() const { return _showUndoTutorialWhenStuck; }
    bool AllowPerspectiveChange() const { return _allowPerspectiveChange; }
    void Visit(FieldVisitor& visitor) override;

    // Both switches start on, so they hold unless something turns them off.
    bool _showUndoTutorialWhenStuck = true;
    bool _allowPerspectiveChange = true;
};

}  // namespace jorvel
