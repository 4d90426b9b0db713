#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderFrame.h"

namespace jorvel {

class MeshLibrary;
class VisiblePartFinder;

// Depth cues without a shadow map: a soft dark disc on the first cube under a cube that
// floats, fainter and wider the higher it floats, and a shade along the top faces that a cube
// stands beside, as light reaches corners less, where the top face is drawn. Cubes are those the
// part finder judges. A flat slab lying on a cube (a dressing's cap) raises the surface that
// both fall on.
class ContactShadows {
public:
    static constexpr int maxDrop = 8;
    static constexpr Color shadowColor{0.05f, 0.07f, 0.12f, 1.0f};

    // Appends discs (for the SoftDisc style) and shades (Solid) for the frame's cubes.
    void Add(const std::vector<RenderFrame::Batch>& opaque, const MeshLibrary& meshes, const VisiblePartFinder& cubes,
             std::vector<RenderFrame::StreamVertex>& discs, std::vector<RenderFrame::StreamVertex>& shades);

private:
    void FindSlabs(const std::vector<RenderFrame::Batch>& opaque, const MeshLibrary& meshes,
                   const VisiblePartFinder& cubes);
    // The height of what lies on the cube at `cell`: its top face or the slab over it.
    float SurfaceOf(Vector3 cell) const;

    // Slab tops by the cell of the cube they lie on, kept between frames for their storage.
    std::unordered_map<std::uint64_t, float> slabTops_;
};

}  // namespace jorvel
