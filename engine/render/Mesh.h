#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"

namespace jorvel {

// Triangle geometry on the CPU. Triangles wind so that cross(b - a, c - a) points out of the
// surface, which in the left-handed frame appears clockwise on screen.
class Mesh {
public:
    struct Vertex {
        Vector3 position;
        Vector3 normal;
    };

    // A flat piece of a cube's surface (a face, a bevelled edge or corner) whose triangles are
    // the indices [firstIndex, firstIndex + indexCount). `faces` has a bit per cube face it lies
    // on or joins, in the order +x, -x, +y, -y, +z, -z: it is hidden when the unit cubes beside
    // those faces, and between them, are all there.
    struct Part {
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        Vector3 normal;  // outward
        Vector3 point;   // on its plane
        std::uint8_t faces = 0;
    };

    static constexpr int maxParts = 32;

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    // For cubes; other meshes have none and are drawn whole.
    std::vector<Part> parts;
    // Flat cards are seen from both sides.
    bool cullBackFaces = true;

    // Unit cube centred on the origin with sharp edges.
    static Mesh Cube();
    // Unit cube whose edges and corners are cut by `bevel`; the cut faces blend the normals of
    // the faces they join, so the edges shade as if rounded.
    static Mesh BevelCube(float bevel);
    // Unit square in the XY plane facing -Z, seen from both sides.
    static Mesh Quad();

    std::size_t triangleCount() const { return indices.size() / 3; }
    // Distance of the farthest vertex from the origin.
    float boundingRadius() const;
};

}  // namespace jorvel
