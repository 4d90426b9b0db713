#pragma once

#include "engine/core/BusyFlag.h"
#include "engine/core/Component.h"
#include "engine/physics/RaycastHit.h"

namespace jorvel {

class AudioSource;
class BoxCollider;
class ParticleGroup;
class ParticleSystem;
class WaterContactKeyBlock;

// One cell of a waterfall's column: fed from above, it fills at a fixed speed down to whatever its
// ray meets, feeds the cell below once full, and drains when its feed is cut.
class WaterfallBlock final : public Component {
    JORVEL_COMPONENT(WaterfallBlock)

    bool IsFirstWaterfallBlock() const { return !_previousWaterfallBlock; }
    bool IsLastWaterfallBlock() const { return !_nextWaterfallBlock; }
    bool HasWaterSource() const { return _hasWaterSourceThisFrame; }
    bool IsWaterSource() const;
    bool HasFullFlow() const { return _currentHeight >= _maxHeight; }
    bool HasAnyFlow() const { return _currentHeight != 0.0f; }
    float FlowSpeed() const { return 1.0f / _viscosity; }
    bool IsHittingSomething() const { return _hasHitThisFrame; }
    float CurrentHeight() const { return _currentHeight; }
    const RaycastHit& HitThisFrame() const { return _hitThisFrame; }

    float GetAvailableHeight() const;
    void SetWaterfallLink(WaterfallBlock* previous, WaterfallBlock* next);
    // Settles the cell at once, so that a level starts with its water in place.
    void Warmup();
    void CalculateWaterfallState();
    void CheckForCollision();
    void ApplyFlow();
    void ApplyScaleToModel();
    float GetOffsetScaleFactor() const;
    void CheckForWaterSourceChange();
    void OnWaterSourceChange();
    void ShowVisualEffects();
    void OnStartHittingSomething();
    void LookForWaterKeyBlocksForCurrentHit();

    void Visit(FieldVisitor& visitor) override;

    float _viscosity = 1.0f;
    float _maxHeight = 1.0f;
    Ref<GameObject> _model;
    Ref<WaterfallBlock> _previousWaterfallBlock;
    Ref<WaterfallBlock> _nextWaterfallBlock;
    Ref<ParticleGroup> _verticalWaterCollisionParticle;
    Ref<ParticleSystem> _horizontalWaterCollisionParticle;
    Ref<AudioSource> _horizontalWaterCollisionSound;
    Ref<jorvel::BoxCollider> _boxCollider;
    float _currentHeight = 0.0f;
    RaycastHit _hitThisFrame;
    bool _hasHitThisFrame = false;
    bool _hadHitLastFrame = false;
    bool _hasWaterSourceThisFrame = false;
    bool _hadWaterSourceLastFrame = false;
    Ref<WaterContactKeyBlock> _lastWaterKeyBlockHit;
    // Set while the water rises or falls: the keys it reaches still have doors to open or close.
    BusyFlag _flowing;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace jorvel
