#include "engine/render/VisiblePartFinder.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "engine/render/Mesh.h"
#include "engine/render/MeshLibrary.h"

namespace jorvel {

namespace {

// Positions on a grid of 1/256 units, 21 bits an axis: cubes a unit apart meet exactly.
std::uint64_t Key(Vector3 position) {
    auto axis = [](float value) {
        const float scaled = value * 256.0f;
        // Rounds half away from zero, as llround does, without a library call.
        const auto rounded = static_cast<std::int64_t>(scaled + (scaled >= 0.0f ? 0.5f : -0.5f));
        return static_cast<std::uint64_t>(rounded) & 0x1fffff;
    };
    return axis(position.x) | axis(position.y) << 21 | axis(position.z) << 42;
}

float Scale(const Matrix4x4& model) { return model.MultiplyVector(Vector3::right()).magnitude(); }

// A part seen edge-on is kept: the GPU culls it anyway, and rounding must not open a hole.
constexpr float edgeOn = -1e-3f;

}  // namespace

// Unturned, or turned in quarter turns: every row and column of the 3x3 part holds one
// non-zero entry, all of the same size.
bool VisiblePartFinder::IsGridCube(const Matrix4x4& model) {
    constexpr float tolerance = 1e-4f;
    // A dressing a few hundredths larger than its block still covers what the block covers.
    constexpr float largestScale = 1.05f;
    const float scale = Scale(model);
    if (scale < 1.0f - tolerance || scale > largestScale) return false;
    int rowEntries[3] = {}, columnEntries[3] = {};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const float size = std::abs(model(row, column));
            if (size <= tolerance) continue;
            if (std::abs(size - scale) > tolerance) return false;
            ++rowEntries[row];
            ++columnEntries[column];
        }
    for (int axis = 0; axis < 3; ++axis)
        if (rowEntries[axis] != 1 || columnEntries[axis] != 1) return false;
    return true;
}

// The turn of a grid cube is a signed permutation, so its inverse is its transpose.
Vector3 VisiblePartFinder::OwnDirection(const Matrix4x4& model, Vector3 direction) {
    Vector3 own{model(0, 0) * direction.x + model(1, 0) * direction.y + model(2, 0) * direction.z,
                model(0, 1) * direction.x + model(1, 1) * direction.y + model(2, 1) * direction.z,
                model(0, 2) * direction.x + model(1, 2) * direction.y + model(2, 2) * direction.z};
    return own.normalized();
}

void VisiblePartFinder::Begin(const std::vector<RenderFrame::Batch>& opaque, const MeshLibrary& meshes) {
    std::size_t expected = 0;
    for (const RenderFrame::Batch& batch : opaque) expected += batch.instances.size();
    cubes_.Clear(expected);
    boxes_.Clear(expected);
    lowest_ = Vector3::one() * std::numeric_limits<float>::max();
    highest_ = -lowest_;
    for (const RenderFrame::Batch& batch : opaque) {
        if (batch.mesh < 0 || batch.mesh >= meshes.count() || meshes.Get(batch.mesh).parts.empty()) continue;
        for (const RenderFrame::Instance& instance : batch.instances) {
            if (Vector3 size; !IsGridCube(instance.model)) {
                if (AlignedBox(instance.model, size)) boxes_[Key(instance.model.GetPosition())] = size;
                continue;
            }
            Vector3& largest = cubes_[Key(instance.model.GetPosition())];
            largest = Vector3::Max(largest, Vector3::one() * Scale(instance.model));
            lowest_ = Vector3::Min(lowest_, instance.model.GetPosition());
            highest_ = Vector3::Max(highest_, instance.model.GetPosition());
        }
    }
}

bool VisiblePartFinder::Holds(Vector3 position) const { return cubes_.Find(Key(position)) != nullptr; }

// A part is hidden when every cube around it is there: beside the faces it lies on or joins
// and all around those. Fewer would do to cover it, but the seams between neighbours would
// then open onto what lies behind: the parts next to a visible part must stay to close them.
bool VisiblePartFinder::Enclosed(std::uint8_t faces, Vector3 position, Neighbours& neighbours) const {
    // Along an axis the part faces, the cells on that side; along the others, both sides.
    int low[3], high[3];
    for (int axis = 0; axis < 3; ++axis) {
        low[axis] = faces & (1u << (axis * 2)) ? 0 : -1;
        high[axis] = faces & (2u << (axis * 2)) ? 0 : 1;
    }
    for (int x = low[0]; x <= high[0]; ++x)
        for (int y = low[1]; y <= high[1]; ++y)
            for (int z = low[2]; z <= high[2]; ++z) {
                if (x == 0 && y == 0 && z == 0) continue;
                std::int8_t& known = neighbours[(x + 1) * 9 + (y + 1) * 3 + (z + 1)];
                if (known < 0) known = Holds(position + Vector3(x, y, z)) ? 1 : 0;
                if (known == 0) return false;
            }
    return true;
}

void VisiblePartFinder::Find(const RenderFrame::View& view, const Mesh& mesh,
                             const std::vector<RenderFrame::Instance>& instances,
                             std::vector<std::uint32_t>& masks) const {
    masks.resize(instances.size());
    for (std::size_t i = 0; i < instances.size(); ++i) {
        const Matrix4x4& model = instances[i].model;
        if (!IsGridCube(model)) {
            std::uint32_t mask = FacingParts(view, mesh, model);
            if (Vector3 size; mask != 0 && AlignedBox(model, size)) mask &= ~FacesInsideNeighbours(mesh, model, size);
            masks[i] = mask;
            continue;
        }
        const Vector3 position = model.GetPosition();
        const float scale = Scale(model);
        if (const Vector3* largest = cubes_.Find(Key(position)); largest && largest->x > scale + 1e-4f) {
            masks[i] = 0;
            continue;
        }
        // The world's face bit for each of the cube's own faces.
        std::uint8_t turnedFace[6];
        for (int face = 0; face < 6; ++face) {
            Vector3 own{};
            own[face / 2] = face % 2 == 0 ? 1.0f : -1.0f;
            const Vector3 world = model.MultiplyVector(own);
            const int axis = std::abs(world.x) > 0.5f ? 0 : std::abs(world.y) > 0.5f ? 1 : 2;
            turnedFace[face] = static_cast<std::uint8_t>(1u << (axis * 2 + (world[axis] > 0.0f ? 0 : 1)));
        }
        Neighbours neighbours;
        neighbours.fill(-1);
        std::uint32_t mask = 0;
        for (std::size_t p = 0; p < mesh.parts.size(); ++p) {
            const Mesh::Part& part = mesh.parts[p];
            const Vector3 normal = model.MultiplyVector(part.normal);
            Vector3 toCamera = view.orthographic ? -view.forward : view.position - model.MultiplyPoint3x4(part.point);
            if (Vector3::Dot(normal, toCamera) < edgeOn) continue;
            std::uint8_t faces = 0;
            for (int face = 0; face < 6; ++face)
                if (part.faces & (1u << face)) faces |= turnedFace[face];
            if (Enclosed(faces, position, neighbours)) continue;
            mask |= 1u << p;
        }
        masks[i] = mask != 0 && OutOfSight(view, position, scale * 0.5f) ? 0 : mask;
    }
}

bool VisiblePartFinder::OutOfSight(const RenderFrame::View& view, Vector3 position, float half) const {
    for (int axis : {1, 0, 2}) {
        const float toEye = view.orthographic ? -view.forward[axis] : view.position[axis] - position[axis];
        if (std::abs(toEye) < (view.orthographic ? 1e-3f : 1.5f)) continue;
        const float step = toEye > 0.0f ? 1.0f : -1.0f;
        const float last = toEye > 0.0f ? highest_[axis] : lowest_[axis];
        for (float layer = position[axis] + step; (last - layer) * step > -0.5f; layer += step) {
            // The eye must be past the layer, not in it.
            if ((view.position[axis] - layer) * step < 0.5f) break;
            const Sight sight = SightThrough(view, position, half, axis, layer);
            if (sight == Sight::Blocked) return true;
            if (sight == Sight::ClearOfAll) break;
        }
    }
    return false;
}

VisiblePartFinder::Sight VisiblePartFinder::SightThrough(const RenderFrame::View& view, Vector3 position, float half,
                                                         int axis, float layer) const {
    // Where the lines from the eye to the cube's corners cross the layer's middle plane: the
    // lines to the rest of the cube cross it between those points.
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    float lowU = std::numeric_limits<float>::max(), highU = -lowU, lowV = lowU, highV = -lowU;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 point = position + Vector3(corner & 1 ? half : -half, corner & 2 ? half : -half,
                                                 corner & 4 ? half : -half);
        const Vector3 crossing =
            view.orthographic
                ? point - view.forward * ((layer - point[axis]) / -view.forward[axis])
                : view.position + (point - view.position) * ((layer - view.position[axis]) / (point[axis] - view.position[axis]));
        // A cube too near the eye is clipped away and hides nothing.
        if (Vector3::Dot(crossing - view.position, view.forward) <= view.nearPlane) return Sight::Open;
        lowU = std::min(lowU, crossing[u]);
        highU = std::max(highU, crossing[u]);
        lowV = std::min(lowV, crossing[v]);
        highV = std::max(highV, crossing[v]);
    }
    // The crossings move steadily towards the eye layer by layer: once past every cube on the
    // eye's side, they stay past.
    auto past = [&](int along, float low, float high) {
        const float toEye = view.orthographic ? -view.forward[along] : view.position[along] - position[along];
        return (toEye > 0.0f && low > highest_[along] + 0.5f) || (toEye < 0.0f && high < lowest_[along] - 0.5f);
    };
    if (past(u, lowU, highU) || past(v, lowV, highV)) return Sight::ClearOfAll;
    // The cells of the layer that those crossings reach into, counted from the cube's own. A
    // line along the border of two cells runs into either, so a cell merely touched is not needed.
    constexpr float touching = 1e-3f;
    constexpr int mostCells = 64;
    const int fromU = static_cast<int>(std::ceil(lowU - position[u] - 0.5f + touching));
    const int toU = static_cast<int>(std::floor(highU - position[u] + 0.5f - touching));
    const int fromV = static_cast<int>(std::ceil(lowV - position[v] - 0.5f + touching));
    const int toV = static_cast<int>(std::floor(highV - position[v] + 0.5f - touching));
    if ((toU - fromU + 1) * (toV - fromV + 1) > mostCells) return Sight::Open;
    Vector3 cell = position;
    cell[axis] = layer;
    for (int du = fromU; du <= toU; ++du)
        for (int dv = fromV; dv <= toV; ++dv) {
            Vector3 at = cell;
            at[u] += static_cast<float>(du);
            at[v] += static_cast<float>(dv);
            if (!Holds(at)) return Sight::Open;
        }
    return Sight::Blocked;
}

void VisiblePartFinder::Cells::Clear(std::size_t expected) {
    // At most half full.
    std::size_t size = 16;
    shift_ = 60;
    while (size < expected * 2) {
        size *= 2;
        --shift_;
    }
    slots_.assign(size, Slot{});
}

std::size_t VisiblePartFinder::Cells::SlotOf(std::uint64_t key) const {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
}

Vector3& VisiblePartFinder::Cells::operator[](std::uint64_t key) {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = SlotOf(key);; slot = (slot + 1) & mask) {
        Slot& at = slots_[slot];
        if (at.keyPlusOne == key + 1) return at.size;
        if (at.keyPlusOne == 0) {
            at.keyPlusOne = key + 1;
            return at.size;
        }
    }
}

const Vector3* VisiblePartFinder::Cells::Find(std::uint64_t key) const {
    if (slots_.empty()) return nullptr;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = SlotOf(key);; slot = (slot + 1) & mask) {
        const Slot& at = slots_[slot];
        if (at.keyPlusOne == key + 1) return &at.size;
        if (at.keyPlusOne == 0) return nullptr;
    }
}

bool VisiblePartFinder::AlignedBox(const Matrix4x4& model, Vector3& size) {
    constexpr float tolerance = 1e-4f;
    int rowEntries[3] = {}, columnEntries[3] = {};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const float entry = std::abs(model(row, column));
            if (entry <= tolerance) continue;
            size[row] = entry;
            ++rowEntries[row];
            ++columnEntries[column];
        }
    for (int axis = 0; axis < 3; ++axis)
        if (rowEntries[axis] != 1 || columnEntries[axis] != 1) return false;
    return true;
}

// A box that reaches into the next cell along an axis, where a box of its size stands: its face
// on that side lies inside the neighbour (flat caps side by side on a row of blocks). The bevels
// beside the face stay: they close the groove between the two.
std::uint32_t VisiblePartFinder::FacesInsideNeighbours(const Mesh& mesh, const Matrix4x4& model, Vector3 size) const {
    const Vector3 position = model.GetPosition();
    std::uint32_t hidden = 0;
    for (std::size_t p = 0; p < mesh.parts.size(); ++p) {
        const std::uint8_t faces = mesh.parts[p].faces;
        if (std::popcount(faces) != 1) continue;
        const int face = std::countr_zero(faces);
        Vector3 own{};
        own[face / 2] = face % 2 == 0 ? 1.0f : -1.0f;
        const Vector3 world = model.MultiplyVector(own);
        const Vector3 length{std::abs(world.x), std::abs(world.y), std::abs(world.z)};
        const int axis = length.x >= length.y && length.x >= length.z ? 0 : length.y >= length.z ? 1 : 2;
        if (size[axis] < 1.0f + 1e-3f) continue;
        Vector3 next = position;
        next[axis] += world[axis] > 0.0f ? 1.0f : -1.0f;
        const Vector3* neighbour = boxes_.Find(Key(next));
        if (neighbour && (*neighbour - size).magnitude() < 1e-4f) hidden |= 1u << p;
    }
    return hidden;
}

// Judged in the mesh's own space, where a plane's normal stays what it is under any scale.
std::uint32_t VisiblePartFinder::FacingParts(const RenderFrame::View& view, const Mesh& mesh,
                                             const Matrix4x4& model) const {
    const Matrix4x4 toOwn = model.inverse();
    const Vector3 ownForward = toOwn.MultiplyVector(view.forward);
    const Vector3 ownCamera = toOwn.MultiplyPoint3x4(view.position);
    std::uint32_t mask = 0;
    for (std::size_t p = 0; p < mesh.parts.size(); ++p) {
        const Mesh::Part& part = mesh.parts[p];
        Vector3 toCamera = view.orthographic ? -ownForward : ownCamera - part.point;
        if (Vector3::Dot(part.normal, toCamera) >= edgeOn * toCamera.magnitude()) mask |= 1u << p;
    }
    return mask;
}

}  // namespace jorvel
