#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Quaternion.h"
#include "game/camera/Perspective.h"

namespace jorvel {

class Camera;

// The level's camera and the facts the game asks of it: zoom, and which way it faces horizontally,
// exactly and snapped to a world axis. The snapped axis makes moves camera-relative.
class CameraData final : public Component {
    JORVEL_COMPONENT(CameraData)

    jorvel::Camera* Camera() const { return _camera.get(); }
    // The zoom container's local Z; negative.
    float Zoom() const;
    // The camera's forward flattened and normalised; zero when it looks straight up or down.
    Vector3 ContinuousHorizontalDirection() const;
    // The continuous direction snapped to forward, back, right or left (in that order of tests).
    Vector3 DiscreteHorizontalDirection() const;
    Quaternion GetContinuousHorizontalRotation() const;
    Quaternion GetDiscreteHorizontalRotation() const;
    static Quaternion CleanHorizontalRotation(Quaternion rotation);

    void ChangePerspective(Perspective::Mode newPerspective);

    Event<> OnDiscreteHorizontalDirectionChanged;

    void Visit(FieldVisitor& visitor) override;

    Ref<jorvel::Camera> _camera;
    Ref<GameObject> _zoomContainer;
    bool _shouldRenderGizmo = false;
    bool _startWith2D = false;
    Vector3 _lastDiscreteHorizontalDirection;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void CheckForDiscreteHorizontalDirectionChanges();
    static Quaternion HorizontalRotationTowards(Vector3 direction);

    ScopedConnection perspectiveChanged_;
};

}  // namespace jorvel
