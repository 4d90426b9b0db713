/*
 * Appends the triangles of two depth cues to caller-owned lists: dark discs under floating cubes,
 * and shades along top faces that have a neighbouring cube standing one level higher. Add first
 * runs FindSlabs, which fills slabTops_ with the heights of thin slabs resting on cubes; SurfaceOf
 * then reads that map, so the order of the two matters. Both cues are placed on the surface it
 * reports, raised by a small lift. Occupancy questions go to the part finder, which has to know
 * the frame's cubes before Add is called.
 */
#include "engine/render/ContactShadows.h"

#include <algorithm>
#include <cmath>

#include "engine/render/MeshLibrary.h"
#include "engine/render/VisiblePartFinder.h"

namespace jorvel {

namespace {

// Above the face it lies on, so that it wins the depth test against it.
constexpr float lift = 0.004f;
// How far a shade reaches in from the edge of a top face.
constexpr float shadeReach = 0.4f;
constexpr float shadeAlpha = 0.3f;
constexpr float discAlpha = 0.42f;

Color Shadow(float alpha) {
    Color color = ContactShadows::shadowColor;
    color.a = alpha;
    return color;
}

// A flat square of two triangles, 2 * radius on a side, with texture coordinates running 0 to 1
// between opposite corners. The caller has already put the lift into `centre`.
void AddDisc(std::vector<RenderFrame::StreamVertex>& discs, Vector3 centre, float radius, float alpha) {
    Color color = Shadow(alpha);
    RenderFrame::StreamVertex a{centre + Vector3(-radius, 0, -radius), color, {0, 0}};
    RenderFrame::StreamVertex b{centre + Vector3(-radius, 0, radius), color, {0, 1}};
    RenderFrame::StreamVertex c{centre + Vector3(radius, 0, radius), color, {1, 1}};
    RenderFrame::StreamVertex d{centre + Vector3(radius, 0, -radius), color, {1, 0}};
    discs.insert(discs.end(), {a, b, c, a, c, d});
}

// A band on the top face at `top` from its edge towards `side` (dark) inwards (clear).
void AddShade(std::vector<RenderFrame::StreamVertex>& shades, Vector3 top, Vector3 side) {
    // Swapping x and z gives the direction along the edge only because `side` is a unit step on
    // one axis: (1, 0, 0) becomes (0, 0, 1).
    Vector3 along{side.z, 0, side.x};
    Vector3 edge = top + side * 0.5f, inner = top + side * (0.5f - shadeReach);
    // Both ends share the same rgb and differ in alpha alone, so the band fades from 0.3 to 0
    // without shifting in hue.
    Color dark = Shadow(shadeAlpha), clear = Shadow(0.0f);
    RenderFrame::StreamVertex a{edge - along * 0.5f, dark, {}}, b{edge + along * 0.5f, dark, {}};
    RenderFrame::StreamVertex c{inner + along * 0.5f, clear, {}}, d{inner - along * 0.5f, clear, {}};
    shades.insert(shades.end(), {a, b, c, a, c, d});
}

// An empty cell with cubes on all six sides cannot be seen into: nothing in it needs drawing.
bool ClosedIn(const VisiblePartFinder& cubes, Vector3 cell) {
    constexpr Vector3 around[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (Vector3 offset : around)
        if (!cubes.Holds(cell + offset)) return false;
    return true;
}

// The range test comes first because it guards the library lookup.
bool HasParts(const RenderFrame::Batch& batch, const MeshLibrary& meshes) {
    return batch.mesh >= 0 && batch.mesh < meshes.count() && !meshes.Get(batch.mesh).parts.empty();
}

// Cells are whole numbers: 21 bits an axis.
std::uint64_t CellKey(Vector3 cell) {
    // The mask keeps the low bits of negative coordinates too, so -1 becomes 0x1fffff. Cells 2^21
    // apart on an axis would share a key.
    auto axis = [](float value) { return static_cast<std::uint64_t>(std::llround(value) & 0x1fffff); };
    return axis(cell.x) | axis(cell.y) << 21 | axis(cell.z) << 42;
}

// The mask bit of the cube's part that faces up in the world.
std::uint32_t TopFace(const Mesh& mesh, const Matrix4x4& model) {
    // The up direction is taken into the mesh's own space once, rather than turning each part's
    // normal into the world. Zero is returned when no part faces within about 2.5 degrees of it.
    const Vector3 up = VisiblePartFinder::OwnDirection(model, Vector3::up());
    for (std::size_t i = 0; i < mesh.parts.size(); ++i)
        if (Vector3::Dot(mesh.parts[i].normal, up) > 0.999f) return 1u << i;
    return 0;
}

}  // namespace

// A slab is an unturned cube mesh squashed flat, at least a cell wide, lying across the top face of
// a judged cube.
void ContactShadows::FindSlabs(const std::vector<RenderFrame::Batch>& opaque, const MeshLibrary& meshes,
                               const VisiblePartFinder& cubes) {
    constexpr float tolerance = 1e-3f;
    slabTops_.clear();
    for (const RenderFrame::Batch& batch : opaque) {
        if (!HasParts(batch, meshes)) continue;
        for (const RenderFrame::Instance& instance : batch.instances) {
            const Matrix4x4& model = instance.model;
            const float thickness = model(1, 1);
            // The diagonal of the model holds the slab's size only while the off-diagonal terms
            // are near zero, which the loop below checks.
            bool flat = thickness > 0.0f && thickness < 0.5f && model(0, 0) >= 1.0f - tolerance &&
                        model(2, 2) >= 1.0f - tolerance;
            for (int row = 0; row < 3 && flat; ++row)
                for (int column = 0; column < 3; ++column)
                    if (row != column && std::abs(model(row, column)) > tolerance) flat = false;
            if (!flat) continue;
            const Vector3 position = model.GetPosition();
            // The slab's centre lies near the top face, half a unit above its cube's centre. At y
            // = 3.52 with thickness 0.1 it rounds to cell 3, whose face at 3.5 is inside the
            // slab's span of 3.47 to 3.57.
            const Vector3 cell{std::round(position.x), std::round(position.y - 0.5f), std::round(position.z)};
            const bool onTop = std::abs(position.x - cell.x) < tolerance && std::abs(position.z - cell.z) < tolerance &&
                               std::abs(position.y - (cell.y + 0.5f)) < thickness * 0.5f;
            if (!onTop || !cubes.Holds(cell)) continue;
            // The entry starts at the bare top face and keeps the highest slab, so several slabs
            // on one cube may come in any order.
            float& top = slabTops_.try_emplace(CellKey(cell), cell.y + 0.5f).first->second;
            top = std::max(top, position.y + thickness * 0.5f);
        }
    }
}

float ContactShadows::SurfaceOf(Vector3 cell) const {
    auto slab = slabTops_.find(CellKey(cell));
    return slab != slabTops_.end() ? slab->second : cell.y + 0.5f;
}

void ContactShadows::Add(const std::vector<RenderFrame::Batch>& opaque, const MeshLibrary& meshes,
                         const VisiblePartFinder& cubes, std::vector<RenderFrame::StreamVertex>& discs,
                         std::vector<RenderFrame::StreamVertex>& shades) {
    constexpr Vector3 sides[4] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
    // Has to precede the loop: a slab may come in a later batch than the cube it lies on.
    FindSlabs(opaque, meshes, cubes);
    for (const RenderFrame::Batch& batch : opaque) {
        if (!HasParts(batch, meshes)) continue;
        const Mesh& mesh = meshes.Get(batch.mesh);
        // The masks run parallel to the instances only when the counts match; otherwise the top
        // face is taken as drawn.
        const bool masked = batch.visibleParts.size() == batch.instances.size();
        for (std::size_t i = 0; i < batch.instances.size(); ++i) {
            const RenderFrame::Instance& instance = batch.instances[i];
            if (!VisiblePartFinder::IsGridCube(instance.model)) continue;
            const Vector3 position = instance.model.GetPosition();
            // A moving cube casts onto the column it is nearest.
            const Vector3 cell{std::round(position.x), std::round(position.y), std::round(position.z)};
            // A cube resting directly on another gets no disc, so the search starts two cells down
            // and stops at the first cube found.
            if (!cubes.Holds(cell + Vector3::down())) {
                for (int drop = 2; drop <= maxDrop; ++drop) {
                    Vector3 below = cell + Vector3(0, static_cast<float>(-drop), 0);
                    if (!cubes.Holds(below)) continue;
                    if (ClosedIn(cubes, below + Vector3::up())) break;
                    float surface = SurfaceOf(below);
                    float height = position.y - 0.5f - surface;
                    // A cube at y = 3 over a bare one at y = 0 has height 3 - 0.5 - 0.5 = 2,
                    // giving fade 0.75, radius 0.65 and alpha 0.315.
                    float fade = 1.0f - height / static_cast<float>(maxDrop);
                    AddDisc(discs, {position.x, surface + lift, position.z}, 0.55f + 0.05f * height, discAlpha * fade);
                    break;
                }
            }
            const Vector3 above = position + Vector3::up();
            if ((masked && (batch.visibleParts[i] & TopFace(mesh, instance.model)) == 0) || cubes.Holds(above) ||
                ClosedIn(cubes, above))
                continue;
            // SurfaceOf works on whole cells, so its offset from the cell's centre is added to the
            // cube's real height; a cube between cells keeps its shade on its own face.
            const Vector3 surface{position.x, position.y + SurfaceOf(cell) - cell.y + lift, position.z};
            for (Vector3 side : sides)
                if (cubes.Holds(position + Vector3::up() + side)) AddShade(shades, surface, side);
        }
    }
}

}  // namespace jorvel
