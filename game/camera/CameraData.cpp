/*
 * Answers which way the camera faces and switches its projection. The direction queries build on
 * each other: the camera's forward is flattened, the result is snapped to a world axis, and either
 * can be turned into a rotation about the vertical. Update watches the snapped axis and raises an
 * event when it differs from the last one seen.
 */
#include "game/camera/CameraData.h"

#include "engine/render/Camera.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(CameraData)

namespace {
constexpr float kSqrtHalf = 0.70710677f;
}  // namespace

void CameraData::Visit(FieldVisitor& visitor) {
    visitor.Field("_camera", _camera);
    visitor.Field("_zoomContainer", _zoomContainer);
    visitor.Field("_shouldRenderGizmo", _shouldRenderGizmo);
    visitor.Field("_startWith2D", _startWith2D);
    visitor.Field("_lastDiscreteHorizontalDirection", _lastDiscreteHorizontalDirection);
}

void CameraData::Awake() {
    // Connected in Awake because Start already changes the mode; connecting after that would miss
    // this component's own first change.
    perspectiveChanged_ = Perspective::OnPerspectiveChanged.Connect([this](Perspective::Mode m) { ChangePerspective(m); });
}

void CameraData::Start() {
    const auto mode = _startWith2D ? Perspective::Mode::TwoDimensional : Perspective::Mode::ThreeDimensional;
    Perspective::NotifyPerspectiveToBeChanged(mode);
    Perspective::Change(mode);
}

void CameraData::Update() { CheckForDiscreteHorizontalDirectionChanges(); }

float CameraData::Zoom() const { return _zoomContainer ? _zoomContainer->transform().localPosition().z : 0.0f; }

Vector3 CameraData::ContinuousHorizontalDirection() const {
    if (!_camera) return {};
    Vector3 forward = _camera->transform().forward();
    forward.y = 0.0f;
    // Very short vectors give zero, as normalising one would blow rounding noise up into a
    // full-length direction.
    return forward.magnitude() > 0.00001f ? forward.normalized() : Vector3::zero();
}

Vector3 CameraData::DiscreteHorizontalDirection() const {
    const Vector3 direction = ContinuousHorizontalDirection();
    // The border between axes lies at 45 degrees: (0.6, 0, 0.8) gives forward, while (0.8, 0, 0.6)
    // fails both z tests and gives right. For a unit direction that gets past the z tests, x is at
    // least about 0.707 in size, so the 0.5 limits catch it and zero is left for a camera without
    // a horizontal direction.
    if (direction.z > kSqrtHalf) return Vector3::forward();
    if (direction.z < -kSqrtHalf) return Vector3::back();
    if (direction.x > 0.5f) return Vector3::right();
    if (direction.x < -0.5f) return Vector3::left();
    return Vector3::zero();
}

Quaternion CameraData::HorizontalRotationTowards(Vector3 direction) {
    // A zero vector has no heading to look along, so it yields no rotation.
    if (direction.sqrMagnitude() == 0.0f) return Quaternion::identity();
    return CleanHorizontalRotation(Quaternion::LookRotation(direction, Vector3::up()));
}

Quaternion CameraData::GetContinuousHorizontalRotation() const {
    return HorizontalRotationTowards(ContinuousHorizontalDirection());
}

Quaternion CameraData::GetDiscreteHorizontalRotation() const {
    const Vector3 direction = DiscreteHorizontalDirection();
    if (direction.sqrMagnitude() == 0.0f) return Quaternion::identity();
    // The axes are exact quarter turns; rounding keeps the yaw free of conversion noise.
    const float yaw = Mathf::Round(CleanHorizontalRotation(Quaternion::LookRotation(direction)).eulerAngles().y);
    return Quaternion::Euler(0.0f, yaw, 0.0f);
}

Quaternion CameraData::CleanHorizontalRotation(Quaternion rotation) {
    // Keeps the yaw and drops the rest: Euler angles of (30, 90, 10) become (0, 90, 0).
    return Quaternion::Euler(0.0f, rotation.eulerAngles().y, 0.0f);
}

void CameraData::ChangePerspective(Perspective::Mode newPerspective) {
    if (_camera) _camera->orthographic = newPerspective == Perspective::Mode::TwoDimensional;
}

void CameraData::CheckForDiscreteHorizontalDirectionChanges() {
    const Vector3 direction = DiscreteHorizontalDirection();
    // Two different axes are at least 1 apart in squared distance, even when one of them is zero,
    // so this small limit only tells same from different.
    if ((direction - _lastDiscreteHorizontalDirection).sqrMagnitude() < 1e-10f) return;
    // Raised before the field is updated: during the event _lastDiscreteHorizontalDirection still
    // holds the old axis, while DiscreteHorizontalDirection already returns the new one.
    OnDiscreteHorizontalDirectionChanged.Invoke();
    _lastDiscreteHorizontalDirection = direction;
}

}  // namespace jorvel
