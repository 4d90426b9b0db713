#include "engine/render/Mesh.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace jorvel {

namespace {

// The six outward axes with two tangents spanning each face.
struct FaceFrame {
    Vector3 normal, tangentU, tangentV;
};

constexpr std::array<FaceFrame, 6> faceFrames = {{
    {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
    {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
    {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
    {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
}};

constexpr std::array<std::array<float, 2>, 4> cornerSigns = {{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};

std::uint8_t FaceBit(Vector3 normal) {
    for (std::size_t i = 0; i < faceFrames.size(); ++i)
        if (faceFrames[i].normal == normal) return static_cast<std::uint8_t>(1u << i);
    return 0;
}

// Everything added since `firstIndex` as one part joining the faces of `normals`.
void EndPart(Mesh& mesh, std::size_t firstIndex, std::initializer_list<Vector3> normals) {
    Mesh::Part part;
    part.firstIndex = static_cast<std::uint32_t>(firstIndex);
    part.indexCount = static_cast<std::uint32_t>(mesh.indices.size() - firstIndex);
    for (Vector3 normal : normals) {
        part.faces |= FaceBit(normal);
        part.normal += normal;
    }
    part.normal = part.normal.normalized();
    part.point = mesh.vertices[mesh.indices[firstIndex]].position;
    mesh.parts.push_back(part);
}

void AddTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vector3 pa = mesh.vertices[a].position, pb = mesh.vertices[b].position, pc = mesh.vertices[c].position;
    Vector3 outward = mesh.vertices[a].normal + mesh.vertices[b].normal + mesh.vertices[c].normal;
    // Wind every triangle outward whatever order the caller gave.
    if (Vector3::Dot(Vector3::Cross(pb - pa, pc - pa), outward) < 0.0f) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// Four face corners inset by `inset` along the tangents, at half a unit out along the normal.
void AddFaces(Mesh& mesh, float inset) {
    const float half = 0.5f - inset;
    for (const FaceFrame& face : faceFrames) {
        auto base = static_cast<std::uint32_t>(mesh.vertices.size());
        for (const auto& sign : cornerSigns)
            mesh.vertices.push_back({face.normal * 0.5f + face.tangentU * (sign[0] * half) + face.tangentV * (sign[1] * half),
                                     face.normal});
        std::size_t first = mesh.indices.size();
        AddTriangle(mesh, base, base + 1, base + 2);
        AddTriangle(mesh, base, base + 2, base + 3);
        EndPart(mesh, first, {face.normal});
    }
}

bool Near(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < 1e-8f; }

}  // namespace

Mesh Mesh::Cube() {
    Mesh mesh;
    AddFaces(mesh, 0.0f);
    return mesh;
}

Mesh Mesh::BevelCube(float bevel) {
    Mesh mesh;
    AddFaces(mesh, bevel);
    const auto faceVertices = static_cast<std::uint32_t>(mesh.vertices.size());

    // A face corner projected onto a neighbouring face's plane lands near that face's corner:
    // pairs of corners of two faces whose positions differ only across the shared edge.
    auto matches = [&](std::uint32_t a, std::uint32_t b) {
        Vector3 pa = mesh.vertices[a].position, pb = mesh.vertices[b].position;
        Vector3 na = mesh.vertices[a].normal, nb = mesh.vertices[b].normal;
        if (Vector3::Dot(na, nb) != 0.0f) return false;
        Vector3 expected = pa - na * bevel + nb * bevel;
        return Near(expected, pb);
    };

    // Edge strips: two faces sharing an edge contribute two corners each.
    for (std::uint32_t faceA = 0; faceA < 6; ++faceA) {
        for (std::uint32_t faceB = faceA + 1; faceB < 6; ++faceB) {
            std::vector<std::pair<std::uint32_t, std::uint32_t>> pairs;
            for (std::uint32_t i = 0; i < 4; ++i)
                for (std::uint32_t j = 0; j < 4; ++j)
                    if (matches(faceA * 4 + i, faceB * 4 + j)) pairs.emplace_back(faceA * 4 + i, faceB * 4 + j);
            if (pairs.size() != 2) continue;
            std::size_t first = mesh.indices.size();
            AddTriangle(mesh, pairs[0].first, pairs[1].first, pairs[1].second);
            AddTriangle(mesh, pairs[0].first, pairs[1].second, pairs[0].second);
            EndPart(mesh, first, {faceFrames[faceA].normal, faceFrames[faceB].normal});
        }
    }

    // Corner triangles: one corner from each of three mutually perpendicular faces.
    for (std::uint32_t a = 0; a < faceVertices; ++a) {
        for (std::uint32_t b = a + 1; b < faceVertices; ++b) {
            if (!matches(a, b)) continue;
            for (std::uint32_t c = b + 1; c < faceVertices; ++c) {
                if (!matches(a, c) || !matches(b, c)) continue;
                std::size_t first = mesh.indices.size();
                AddTriangle(mesh, a, b, c);
                EndPart(mesh, first, {mesh.vertices[a].normal, mesh.vertices[b].normal, mesh.vertices[c].normal});
            }
        }
    }
    return mesh;
}

float Mesh::boundingRadius() const {
    float radius = 0.0f;
    for (const Vertex& vertex : vertices) radius = std::max(radius, vertex.position.magnitude());
    return radius;
}

Mesh Mesh::Quad() {
    Mesh mesh;
    mesh.cullBackFaces = false;
    const Vector3 normal{0, 0, -1};
    mesh.vertices = {{{-0.5f, -0.5f, 0}, normal}, {{-0.5f, 0.5f, 0}, normal}, {{0.5f, 0.5f, 0}, normal},
                     {{0.5f, -0.5f, 0}, normal}};
    AddTriangle(mesh, 0, 1, 2);
    AddTriangle(mesh, 0, 2, 3);
    return mesh;
}

}  // namespace jorvel
