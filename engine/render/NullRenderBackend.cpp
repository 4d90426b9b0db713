/*
 * Walks a gathered frame and tallies draw calls, instances and triangles, starting from zero on
 * each Render so that stats describe the last frame alone.
 */
#include "engine/render/NullRenderBackend.h"

#include "engine/render/MeshLibrary.h"
#include "engine/render/RenderFrame.h"

namespace jorvel {

void NullRenderBackend::Render(const RenderFrame& frame, const MeshLibrary& meshes) {
    stats_ = {};
    auto count = [&](const std::vector<RenderFrame::Batch>& batches) {
        for (const RenderFrame::Batch& batch : batches) {
            // The frame builder keeps opaque batches from earlier frames with their instances
            // cleared; those are not draws.
            if (batch.instances.empty()) continue;
            ++stats_.sceneDrawCalls;
            stats_.instances += static_cast<int>(batch.instances.size());
            stats_.triangles += static_cast<long long>(meshes.Get(batch.mesh).triangleCount()) *
                                static_cast<long long>(batch.instances.size());
        }
    };
    count(frame.opaque);
    count(frame.transparent);
    for (const RenderFrame::Stream& stream : frame.streams) {
        if (stream.vertices.empty()) continue;
        ++stats_.sceneDrawCalls;
        // Streams are plain triangle lists, so a billboard's six vertices count as two triangles.
        stats_.triangles += static_cast<long long>(stream.vertices.size() / 3);
    }
    if (frame.drawSky) ++stats_.sceneDrawCalls;
}

}  // namespace jorvel
