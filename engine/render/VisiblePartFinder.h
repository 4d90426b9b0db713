#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/RenderFrame.h"

namespace jorvel {

class Mesh;
class MeshLibrary;

// Which parts of each cube a frame needs to draw. Level blocks are unit cubes that touch their
// neighbours and face the camera with half their parts at most: a part is left out when it is
// turned away from the camera, or when unit cubes surround it. A cube inside a larger one in its
// cell (a block inside its dressing) draws nothing, and so does a cube whose every sight line
// to the eye runs into a layer of cubes (the layers under a level's floor).
// Only cubes on the grid are judged (and hide others): moved, turned by quarter turns only and
// scaled alike on every axis to fill their cell or a little more, as a block's dressing is. The
// rest keep every part that faces the camera, but for the faces of boxes turned in quarter turns
// that reach into a box of their size beside them.
class VisiblePartFinder {
public:
    // Starts a frame: the cubes of every batch whose mesh has parts hide their neighbours' faces.
    void Begin(const std::vector<RenderFrame::Batch>& opaque, const MeshLibrary& meshes);
    // One mask per instance of the batch, bit i standing for the mesh's part i.
    void Find(const RenderFrame::View& view, const Mesh& mesh, const std::vector<RenderFrame::Instance>& instances,
              std::vector<std::uint32_t>& masks) const;

    // Whether a judged cube stands at `position` this frame.
    bool Holds(Vector3 position) const;

    static bool IsGridCube(const Matrix4x4& model);
    // The direction in a grid cube's own space that faces `direction` in the world.
    static Vector3 OwnDirection(const Matrix4x4& model, Vector3 direction);

private:
    // Whether each of the 27 cells around a cube holds one: -1 until asked.
    using Neighbours = std::array<std::int8_t, 27>;

    bool Enclosed(std::uint8_t faces, Vector3 position, Neighbours& neighbours) const;
    // Whether some layer of cells between the cube and the eye is full wherever the lines from
    // the eye to the cube cross it. Cells of cubes count as full, as they do between neighbours.
    bool OutOfSight(const RenderFrame::View& view, Vector3 position, float half) const;
    // Whether the lines from the eye to a cube all run into the cubes of one layer, and if not,
    // whether they pass every cube there is on the way to the eye.
    enum class Sight { Blocked, Open, ClearOfAll };
    Sight SightThrough(const RenderFrame::View& view, Vector3 position, float half, int axis, float layer) const;
    // A model turned in quarter turns, with its size along the world's axes.
    static bool AlignedBox(const Matrix4x4& model, Vector3& size);
    std::uint32_t FacesInsideNeighbours(const Mesh& mesh, const Matrix4x4& model, Vector3 size) const;
    std::uint32_t FacingParts(const RenderFrame::View& view, const Mesh& mesh, const Matrix4x4& model) const;

    // The size of the largest judged cube in each cell: open addressing, as a frame looks up
    // cells hundreds of thousands of times.
    class Cells {
    public:
        void Clear(std::size_t expected);
        Vector3& operator[](std::uint64_t key);
        const Vector3* Find(std::uint64_t key) const;

    private:
        struct Slot {
            std::uint64_t keyPlusOne = 0;  // 0: empty
            Vector3 size;
        };
        std::size_t SlotOf(std::uint64_t key) const;
        std::vector<Slot> slots_;
        int shift_ = 64;
    };

    Cells cubes_;
    // The size of a box off the grid but turned in quarter turns (a cap), by its centre.
    Cells boxes_;
    // The box around the judged cubes' centres.
    Vector3 lowest_, highest_;
};

}  // namespace jorvel
