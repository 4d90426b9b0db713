#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace jorvel {

class AudioClip;
class AudioSource;
class LineRenderer;
class Material;
class PlayerMovementManager;
class SceneTransitionManager;

// Shows where the player would go: a dotted line from its face to the block it would hit, green
// when that block can be landed on and red when not, on the struck face a square when it can
// and a cross when it cannot, and a short sound whenever the direction changes. The green is a
// bluish one and the red an orange one, lighter and darker, so that players who confuse red and
// green still tell them apart; the shapes say it without colour.
class PlayerDirectionIndicator final : public Component {
    JORVEL_COMPONENT(PlayerDirectionIndicator)

    static constexpr Color LandableColor{0.1f, 0.85f, 0.6f, 1.0f};
    static constexpr Color NotLandableColor{0.9f, 0.3f, 0.05f, 1.0f};

    // A world direction; the first one is set silently.
    void SetDirection(Vector3 direction);
    void Show();
    void Hide();
    // A short sideways shake of the line: the move it points along was refused.
    void Shake();
    Vector3 CurrentPointedDirection() const { return _currentPointedDirection; }

    void Visit(FieldVisitor& visitor) override;

    Ref<LineRenderer> _dottedLine;
    Ref<LineRenderer> _signalEffectObject;
    // Its children draw the rest of the cross.
    Ref<LineRenderer> _crossSignal;
    Ref<jorvel::PlayerMovementManager> _playerMovementManager;
    float _startMargin = 0.2f;
    float _endMargin = 0.2f;
    std::vector<std::shared_ptr<AudioClip>> _directionSounds;
    Vector3 _currentPointedDirection;
    std::shared_ptr<Material> _dottedLineMaterial;
    Ref<AudioSource> _audioSource;
    Ref<SceneTransitionManager> _sceneTransitionManager;
    bool _isActive = true;

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void PointAt(Vector3 direction);
    void DrawLine(Vector3 start, Vector3 end, Vector3 direction, bool landable);
    void ColorLine(bool landable);
    bool PotentialLandableWillLand() const;
    void SetLineVisible(bool visible);
    void SetSignalVisible(bool visible);
    void SetCrossVisible(bool visible);
    void PlaceOnStruckFace(LineRenderer& signal, Vector3 hitPoint, Vector3 direction);
    void PlayDirectionSound();
    Vector3 ShakeOffset(Vector3 direction) const;

    // Wall clock of the last refused move; negative while no shake plays.
    double shakeStart_ = -1.0;
    ScopedConnection moveRefused_;
    ScopedConnection sceneChange_;
};

}  // namespace jorvel
