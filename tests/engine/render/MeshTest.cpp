/*
 * Checks the geometry of the built-in cubes and the lookup of meshes by name. The cube tests rely
 * on the shape being convex and centred on the origin, so that outward simply means away from
 * zero. They go from single triangles, through the edges they share, to the parts that the
 * renderer may leave out. The library test then covers finding, replacing and the revision number.
 */
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include <bit>
#include <map>
#include <utility>

#include "engine/render/MeshLibrary.h"

namespace jorvel {
namespace {

struct Winding {
    int outward = 0;
    int inward = 0;
};

// The cross product of two edges gives the side a triangle faces, and the centroid gives the way
// out from the origin; a positive dot product means they agree. A degenerate triangle gives zero
// and counts as inward, so it fails the test too.
Winding CountWinding(const Mesh& mesh) {
    Winding winding;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        Vector3 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
                c = mesh.vertices[mesh.indices[i + 2]].position;
        Vector3 centroid = (a + b + c) / 3.0f;
        float facing = Vector3::Dot(Vector3::Cross(b - a, c - a), centroid);
        (facing > 0.0f ? winding.outward : winding.inward)++;
    }
    return winding;
}

TEST(MeshTest, CubesAreClosedAndWoundOutward) {
    for (const Mesh& mesh : {Mesh::Cube(), Mesh::BevelCube(0.06f)}) {
        Winding winding = CountWinding(mesh);
        EXPECT_EQ(winding.inward, 0);
        EXPECT_EQ(winding.outward, static_cast<int>(mesh.triangleCount()));

        // Closed: every directed edge has its reverse in another triangle.
        std::map<std::pair<std::uint32_t, std::uint32_t>, int> directed;
        // Gives the lowest index among the vertices at the same position, so faces that do not
        // share vertices still share edges.
        auto key = [&](std::uint32_t index) {
            // Vertices of different faces share positions; identify them by position.
            for (std::uint32_t j = 0; j < mesh.vertices.size(); ++j)
                if (mesh.vertices[j].position == mesh.vertices[index].position) return j;
            return index;
        };
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
            for (int e = 0; e < 3; ++e)
                ++directed[{key(mesh.indices[i + e]), key(mesh.indices[i + (e + 1) % 3])}];
        for (const auto& [edge, count] : directed) {
            // The same directed edge twice would mean a doubled triangle or a neighbour wound the
            // other way.
            EXPECT_EQ(count, 1);
            EXPECT_EQ(directed.count({edge.second, edge.first}), 1u) << "open edge";
        }
    }
}

TEST(MeshTest, BevelCubeCutsEdgesAndCornersWithBlendedNormals) {
    Mesh mesh = Mesh::BevelCube(0.06f);
    // Four vertices for each of the six faces; strips and corners add none of their own and only
    // index these.
    EXPECT_EQ(mesh.vertices.size(), 24u);
    // 6 faces of 2, 12 edge strips of 2, 8 corner triangles.
    EXPECT_EQ(mesh.triangleCount(), 12u + 24u + 8u);
    for (const Mesh::Vertex& vertex : mesh.vertices) {
        EXPECT_NEAR(vertex.normal.magnitude(), 1.0f, 1e-6f);
        // Each vertex sits on its face, inset by the bevel along both tangents.
        EXPECT_NEAR(Vector3::Dot(vertex.position, vertex.normal), 0.5f, 1e-6f);
        Vector3 inPlane = vertex.position - vertex.normal * 0.5f;
        // One component is zero in the plane of the face and the other two are 0.5 - 0.06 = 0.44,
        // together 0.88.
        EXPECT_NEAR(Vector3::Abs(inPlane).x + Vector3::Abs(inPlane).y + Vector3::Abs(inPlane).z, 0.88f, 1e-5f);
    }
    EXPECT_NEAR(mesh.boundingRadius(), Vector3(0.5f, 0.44f, 0.44f).magnitude(), 1e-6f);
}

// Parts are what the renderer leaves out of hidden cubes: together they must be the whole mesh,
// and each must be flat and face where it says, or leaving it out opens a hole.
TEST(MeshTest, CubePartsCoverEveryTriangleOnceEachFlatAlongItsNormal) {
    for (const Mesh& mesh : {Mesh::Cube(), Mesh::BevelCube(0.06f)}) {
        ASSERT_FALSE(mesh.parts.empty());
        ASSERT_LE(mesh.parts.size(), static_cast<std::size_t>(Mesh::maxParts));
        std::uint32_t next = 0;
        for (const Mesh::Part& part : mesh.parts) {
            // Each part must start where the last one ended, which rules out gaps and overlaps;
            // the check after the loop makes sure the end is reached.
            EXPECT_EQ(part.firstIndex, next);
            next += part.indexCount;
            EXPECT_NE(part.faces, 0);
            EXPECT_NEAR(part.normal.magnitude(), 1.0f, 1e-5f);
            for (std::uint32_t i = part.firstIndex; i < part.firstIndex + part.indexCount; ++i)
                EXPECT_NEAR(Vector3::Dot(mesh.vertices[mesh.indices[i]].position - part.point, part.normal), 0.0f, 1e-5f);
        }
        EXPECT_EQ(next, mesh.indices.size());
    }
    Mesh bevelled = Mesh::BevelCube(0.06f);
    EXPECT_EQ(bevelled.parts.size(), 6u + 12u + 8u);
    // Parts come in a fixed order: 0 to 5 are faces, 6 to 17 edges and 18 to 25 corners. The bits
    // in `faces` number one, two and three accordingly.
    for (std::size_t i = 0; i < bevelled.parts.size(); ++i)
        EXPECT_EQ(std::popcount(bevelled.parts[i].faces), i < 6 ? 1 : i < 18 ? 2 : 3) << "faces, edges, corners";
    EXPECT_TRUE(Mesh::Quad().parts.empty());
}

TEST(MeshTest, LibraryFindsBuiltInMeshesAndReplacesByName) {
    MeshLibrary library;
    EXPECT_NE(library.Find("Cube"), MeshLibrary::none);
    EXPECT_NE(library.Find("BevelCube"), MeshLibrary::none);
    EXPECT_FALSE(library.Get(library.Find("Quad")).cullBackFaces);
    EXPECT_EQ(library.Find("Teapot"), MeshLibrary::none);

    int revision = library.revision();
    int cube = library.Find("Cube");
    // Replacing keeps the index, so an index found earlier now leads to the new mesh. The higher
    // revision is what shows that the content behind it has changed.
    EXPECT_EQ(library.Add("Cube", Mesh::Quad()), cube);
    EXPECT_EQ(library.Get(cube).triangleCount(), 2u);
    EXPECT_GT(library.revision(), revision);
}

}  // namespace
}  // namespace jorvel
