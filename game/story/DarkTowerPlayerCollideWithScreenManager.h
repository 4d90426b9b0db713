/*
 * Declares the component that runs the ending, with its tuning values, scene references and
 * running state gathered as fields. Progress is not stored as a counter of its own: the total is
 * the size of the block list, and the number left is that total minus the consumed count, worked
 * out anew on every call. The handlers for entering the screen, loading a scene and consuming
 * blocks share these fields, while the two event connections stay private.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"

namespace jorvel {

// Forward declarations are enough here, because the header only holds these types through Ref or
// shared_ptr, or takes them by reference. Code that uses their members needs their own headers.
class AmbientSoundManager;
class AudioClip;
class AudioSource;
class Camera;
class Collider;
class ColliderTrigger;
class CorruptionBlock;
class Light;
class MusicManager;
class ParticleSystem;
class Player;
class RectTransform;
class Scene;
class SkyboxManager;

// The final level: the light, sky and particles fade with every corruption block the player
// swallows; once all are gone, aiming the player at the camera closes a frame in from the screen
// edges, raises a warning and rumbles the pad, and moving into the screen cuts to the credits.
class DarkTowerPlayerCollideWithScreenManager final : public Component {
    JORVEL_COMPONENT(DarkTowerPlayerCollideWithScreenManager)

    static constexpr const char* CreditsSceneName = "CorruptCredits";

    // The cast to int keeps the count signed, so the subtraction in NumberOfBlocksLeft can drop
    // below zero instead of wrapping around.
    int TotalNumberOfBlocks() const { return static_cast<int>(_corruptionBlockToConsume.size()); }
    int NumberOfBlocksConsumed() const;
    int NumberOfBlocksLeft() const { return TotalNumberOfBlocks() - NumberOfBlocksConsumed(); }
    // Tests for zero or less, so a consumed count above the total still reads as done: 5 listed
    // with 5 consumed leave 0, with 6 consumed leave -1, and both give true.
    bool AllBlocksConsumed() const { return NumberOfBlocksLeft() <= 0; }
    float DistanceBetweenCameraAndReference() const;
    float CameraDistanceProgress() const;

    void OnPlayerEnteredScreen(Collider& collider);
    void OnNewSceneLoaded(Scene& scene);
    void OnNewBlocksConsumed();
    void OnAllBlocksConsumed();
    void HandleLastBlockOrNot();
    void SetRumble(bool disable);
    void SetAboutToCollideSoundLevel(bool disable);
    void SetCanvasFrame(bool disable);
    void PlayAllGoalSoundEffects();
    Routine StartCreditTransitionCoroutine();

    void Visit(FieldVisitor& visitor) override;

    float _maxCameraDistance = 10.0f;
    float _minCameraDistance = 1.0f;
    AnimationCurve _aboutToCollideSoundLevelCurve;
    AnimationCurve _canvasFrameThicknessCurve;
    AnimationCurve _lightRumbleCurve;
    AnimationCurve _heavyRumbleCurve;
    // The clips are held by shared_ptr, so this list shares ownership and keeps each clip alive,
    // unlike the scene objects around it, which are held through Ref.
    std::vector<std::shared_ptr<AudioClip>> _goalSoundEffects;
    Ref<AudioSource> _audioSource;
    Ref<GameObject> _darkScreenCanvas;
    Ref<ColliderTrigger> _colliderTrigger;
    Ref<Player> _player;
    Ref<GameObject> _playerDirectionReferencePoint;
    Ref<GameObject> _cameraDirectionReferencePoint;
    Ref<Camera> _camera;
    Ref<AudioSource> _aboutToCollideAudioSource;
    Ref<RectTransform> _topCanvasFrame;
    Ref<RectTransform> _bottomCanvasFrame;
    Ref<RectTransform> _leftCanvasFrame;
    Ref<RectTransform> _rightCanvasFrame;
    float _canvasFrameThickness = 20.0f;
    std::vector<Ref<CorruptionBlock>> _corruptionBlockToConsume;
    Ref<ParticleSystem> _blockParticles;
    float _initBlockParticleRate = 0.0f;
    Ref<GameObject> _goalBlock;
    Ref<AudioSource> _hearthSound;
    Ref<Light> _light;
    std::vector<Ref<ParticleSystem>> _particlesToRemove;
    Ref<MusicManager> _musicManager;
    Ref<AmbientSoundManager> _ambientSoundManager;
    Ref<SkyboxManager> _skyboxManager;
    bool _hasBeenHit = false;
    Color _initStartSkyboxColor;
    Color _initEndSkyboxColor;
    int _numberOfBlocksLeftLastUpdate = 0;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Static, so it can run without touching any field of an instance.
    static void StopRumble();

    ScopedConnection screenEntered_;
    ScopedConnection sceneLoaded_;
};

}  // namespace jorvel
