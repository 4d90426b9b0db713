#pragma once

#include <memory>

#include "engine/core/Routine.h"
#include "game/core/BlockBase.h"

namespace jorvel {

class AudioClip;
class BlockDestroyer;
class LevelManager;
class MusicManager;
class PersistentSound;

// The level's end: swallows the player cube that touches it, records the completion and, a second
// later, moves on to the next level or the hub.
class GoalBlock final : public BlockBase {
    JORVEL_COMPONENT(GoalBlock)

    static constexpr float LoadDelaySeconds = 1.0f;

    bool IsCompletingLevel() const { return _isCompletingLevel; }

    void OnAttachedCollision(GameObject& coreCollider, GameObject& attachedCollider, Vector3 collisionDirection,
                             const std::shared_ptr<PlayerEvent>& playerEvent) override;
    Routine StartCompleteLevelAnimation();
    Routine PlayRumble();

    void Visit(FieldVisitor& visitor) override;

    // Played when no music plays, or the piece playing has no completion sound of its own.
    std::shared_ptr<AudioClip> _levelCompleteSound;
    Ref<PersistentSound> _persistentSoundSource;
    Ref<BlockDestroyer> _blockDestroyer;
    Ref<LevelManager> _levelManager;
    Ref<MusicManager> _musicManager;
    bool _isCompletingLevel = false;

protected:
    void Start() override;

private:
    int movesToFinish_ = 0;
};

}  // namespace jorvel
