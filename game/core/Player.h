#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace jorvel {

class AudioSource;
class BlockDestroyer;
class GlitchConsumer;
class LevelSettings;
class Material;
class ParticleSystem;
class PlayerDirectionIndicator;
class PlayerMovementManager;
class PlayerSwitchManager;
class TutorialUI;

// What makes a cube a player: its move logic and indicator, the focus (only the focused player may
// move), whether it is stuck, and the undo hint offered when it is.
class Player final : public Component {
    JORVEL_COMPONENT(Player)

    static constexpr float UndoTutorialDelay = 5.0f;

    jorvel::PlayerMovementManager* MovementManager() const { return _movementManager.get(); }
    bool Focused() const { return _focused; }
    PlayerDirectionIndicator* DirectionIndicator() const { return _directionIndicator.get(); }
    bool IsShowingUndoTutorial() const;
    bool IsCurrentlyStuck() const { return _isCurrentlyStuck; }

    // A camera-relative direction, chosen and tried at once.
    void MovePlayerToDirection(Vector3 direction, bool playEffects);
    void ChangeDirectionToAnyLandable();
    // Only the switch manager hands out the focus.
    void ToggleFocus(bool shouldFocus, bool playEffects);
    void DestroyAndDisablePlayer();

    void Visit(FieldVisitor& visitor) override;

    // Swallows the corruption blocks this player lands against.
    Ref<jorvel::GlitchConsumer> GlitchConsumer;
    Ref<PlayerDirectionIndicator> _directionIndicator;
    Ref<jorvel::PlayerMovementManager> _movementManager;
    Ref<TutorialUI> _undoTutorialUI;
    Ref<AudioSource> _focusAudioSource;
    Ref<ParticleSystem> _focusParticleSystem;
    Ref<GameObject> _playerModel;
    Color _playerFocusedColor = Color::white();
    Color _playerUnfocusedColor = Color::gray();
    Ref<GameObject> _touchCollider;
    Ref<PlayerSwitchManager> _playerSwitchManager;
    std::shared_ptr<Material> _playerModelMaterial;
    Ref<LevelSettings> _levelSettings;
    Ref<BlockDestroyer> _blockDestroyer;
    bool _anyDirectionLandableLastFrame = true;
    RoutineId _showStuckTutorialCoroutine = 0;
    bool _focused = false;
    bool _isCurrentlyStuck = false;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void CheckIfStuck();
    void OnStuck();
    void OnUnstuck();
    bool IsOnlyPlayer() const;
    void RescaleTouchCollider();
    Routine ShowUndoTutorialDelayed(float delay);
};

}  // namespace jorvel
