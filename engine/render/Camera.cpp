/*
 * Converts points between world, viewport and screen space, builds the view and projection
 * matrices, and keeps the enabled camera listed with the current RenderSystem. Screen conversions
 * go through the viewport ones and differ from them by a factor of the pixel size. Both directions
 * take their view size from HalfExtents, which keeps them inverse to each other. They work from
 * the transform's position and rotation rather than from the matrices.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(Camera)

Camera* Camera::main() {
    RenderSystem* system = RenderSystem::Current();
    if (!system) return nullptr;
    const std::vector<Camera*>& cameras = system->cameras();
    // List order decides between several tagged cameras, and also which one is the fallback when
    // none is tagged.
    for (Camera* camera : cameras)
        if (camera->gameObject().CompareTag("MainCamera")) return camera;
    return cameras.empty() ? nullptr : cameras.front();
}

// At least one pixel, so that a minimised window does not turn screen positions into infinities.
int Camera::pixelWidth() const { return std::max(Screen::width(), 1); }

int Camera::pixelHeight() const { return std::max(Screen::height(), 1); }

float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

Matrix4x4 Camera::worldToCameraMatrix() const {
    return Matrix4x4::TRS(transform().position(), transform().rotation(), Vector3::one()).inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    if (!orthographic) return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
    float halfHeight = orthographicSize, halfWidth = orthographicSize * aspect();
    return Matrix4x4::Orthographic(-halfWidth, halfWidth, -halfHeight, halfHeight, nearClipPlane, farClipPlane);
}

void Camera::HalfExtents(float& halfWidth, float& halfHeight) const {
    // The perspective size is measured at distance 1, so callers multiply it by depth: 60 degrees
    // gives tan(30 degrees), about 0.577, hence 5.77 at depth 10. The orthographic size holds at
    // any depth.
    halfHeight = orthographic ? orthographicSize : std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    halfWidth = halfHeight * aspect();
}

Vector3 Camera::ViewportToCameraPoint(float x, float y, float z) const {
    float halfWidth, halfHeight;
    HalfExtents(halfWidth, halfHeight);
    float scale = orthographic ? 1.0f : z;
    // Maps 0..1 to -1..1 around the view's centre, so 0.5 lies on the axis and 0.75 is half way to
    // the right or top edge.
    return {(x * 2.0f - 1.0f) * halfWidth * scale, (y * 2.0f - 1.0f) * halfHeight * scale, z};
}

Ray Camera::ViewportPointToRay(Vector3 viewportPosition) const {
    Vector3 onNear = ViewportToCameraPoint(viewportPosition.x, viewportPosition.y, nearClipPlane);
    // The camera sits at the local origin, so the near-plane point doubles as the perspective
    // ray's direction; orthographic rays run parallel to forward.
    Vector3 direction = orthographic ? Vector3::forward() : onNear;
    const Transform& t = transform();
    return Ray(t.position() + t.rotation() * onNear, t.rotation() * direction);
}

Ray Camera::ScreenPointToRay(Vector3 screenPosition) const {
    return ViewportPointToRay({screenPosition.x / static_cast<float>(pixelWidth()),
                               screenPosition.y / static_cast<float>(pixelHeight()), 0.0f});
}

Vector3 Camera::WorldToViewportPoint(Vector3 worldPosition) const {
    const Transform& t = transform();
    Vector3 local = Quaternion::Inverse(t.rotation()) * (worldPosition - t.position());
    float halfWidth, halfHeight;
    HalfExtents(halfWidth, halfHeight);
    float scale = orthographic ? 1.0f : local.z;
    // A point level with the camera has no perspective projection, and the tiny divisor avoids
    // dividing by zero. Behind the camera z is negative and x and y come out mirrored, so check z
    // before using them.
    if (scale == 0.0f) scale = Mathf::Epsilon;
    return {(local.x / (halfWidth * scale) + 1.0f) * 0.5f, (local.y / (halfHeight * scale) + 1.0f) * 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPosition) const {
    Vector3 viewport = WorldToViewportPoint(worldPosition);
    return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewportPosition) const {
    const Transform& t = transform();
    return t.position() + t.rotation() * ViewportToCameraPoint(viewportPosition.x, viewportPosition.y, viewportPosition.z);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPosition) const {
    return ViewportToWorldPoint({screenPosition.x / static_cast<float>(pixelWidth()),
                                 screenPosition.y / static_cast<float>(pixelHeight()), screenPosition.z});
}

void Camera::Visit(FieldVisitor& visitor) {
    visitor.Field("fieldOfView", fieldOfView);
    visitor.Field("orthographic", orthographic);
    visitor.Field("orthographicSize", orthographicSize);
    visitor.Field("nearClipPlane", nearClipPlane);
    visitor.Field("farClipPlane", farClipPlane);
    visitor.Field("backgroundColor", backgroundColor);
}

void Camera::OnEnable() {
    if (RenderSystem* system = RenderSystem::Current()) system->Add(*this);
}

void Camera::OnDisable() {
    if (RenderSystem* system = RenderSystem::Current()) system->Remove(*this);
}

}  // namespace jorvel
