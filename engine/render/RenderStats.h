#pragma once

namespace jorvel {

// What the last frame cost.
struct RenderStats {
    // Draw calls of the scene itself (sky, batches, streams).
    int sceneDrawCalls = 0;
    // Draw calls of the lens distortion pass.
    int effectDrawCalls = 0;
    int instances = 0;
    long long triangles = 0;

    int drawCalls() const { return sceneDrawCalls + effectDrawCalls; }
};

}  // namespace jorvel
