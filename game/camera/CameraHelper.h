#pragma once

namespace jorvel {

// Frustum formulas shared by the orbit, the orthographic size and the dolly zoom. Degrees; the
// field of view is the vertical one.
struct CameraHelper {
    static float FrustumHeightAtDistance(float fieldOfView, float distance);
    static float DistanceFromHeightAndFov(float fieldOfView, float height);
    static float OrthographicSizeFromFOVAndDistance(float fieldOfView, float distance);
    static float FOVForHeightAndDistance(float height, float distance);
};

}  // namespace jorvel
