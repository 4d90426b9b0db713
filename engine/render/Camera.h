#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/physics/Ray.h"

namespace jorvel {

// Sees the scene from its transform, looking along its forward (+Z), over the whole screen.
// Screen positions are pixels from the bottom left; viewport positions run 0..1 the same way.
// The screen size comes from Screen, so cameras answer the same with or without a window.
class Camera final : public Component {
    JORVEL_COMPONENT(Camera)

    // Vertical, in degrees.
    float fieldOfView = 60.0f;
    bool orthographic = false;
    // Half the height of the view in world units, when orthographic.
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // Fills the picture where nothing is drawn and the scene has no sky.
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};

    // The first enabled camera tagged "MainCamera", else the first enabled camera; null when
    // there is none.
    static Camera* main();

    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // World to camera space (rotation and position only; the transform's scale is ignored).
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;

    // From the near plane through the screen position; z is ignored.
    Ray ScreenPointToRay(Vector3 screenPosition) const;
    Ray ViewportPointToRay(Vector3 viewportPosition) const;
    // z is the distance in front of the camera, along its forward.
    Vector3 WorldToScreenPoint(Vector3 worldPosition) const;
    Vector3 WorldToViewportPoint(Vector3 worldPosition) const;
    // z gives the distance in front of the camera.
    Vector3 ViewportToWorldPoint(Vector3 viewportPosition) const;
    Vector3 ScreenToWorldPoint(Vector3 screenPosition) const;

    void Visit(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Camera-space point at distance z for a viewport position.
    Vector3 ViewportToCameraPoint(float x, float y, float z) const;
    // Half the view's width and height at unit distance (perspective) or at any (orthographic).
    void HalfExtents(float& halfWidth, float& halfHeight) const;
};

}  // namespace jorvel
