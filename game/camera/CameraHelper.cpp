/*
 * Relates the vertical field of view, distance and visible height through the right triangle
 * between the view axis and the frustum's edge.
 */
#include "game/camera/CameraHelper.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace jorvel {

namespace {
float HalfTan(float fieldOfView) { return std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad); }
}  // namespace

float CameraHelper::FrustumHeightAtDistance(float fieldOfView, float distance) {
    return 2.0f * distance * HalfTan(fieldOfView);
}

float CameraHelper::DistanceFromHeightAndFov(float fieldOfView, float height) {
    return height * 0.5f / HalfTan(fieldOfView);
}

// Half of FrustumHeightAtDistance, as an orthographic size runs from centre to edge: 60° at 10
// gives about 5.77.
float CameraHelper::OrthographicSizeFromFOVAndDistance(float fieldOfView, float distance) {
    return distance * HalfTan(fieldOfView);
}

float CameraHelper::FOVForHeightAndDistance(float height, float distance) {
    return 2.0f * std::atan(height * 0.5f / distance) * Mathf::Rad2Deg;
}

}  // namespace jorvel
