#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/Bounds.h"
#include "engine/physics/BoxRay.h"

namespace jorvel {

// A uniform grid over boxes of similar size, such as a level's blocks, with cells about one box
// large. A ray walks the cells it crosses from the origin outwards and stops at the first cell
// whose far side lies beyond the nearest hit, so the landing search's short rays touch a handful
// of boxes. Boxes that do not suit a grid (widely scattered, or of very mixed sizes) are refused
// and left to a BoxTree. Every cell keeps room for one box more than it was built with, so that a
// moving box changes cells in constant time; a box that finds no room, or leaves the grid, waits in
// a short list that every query tests.
class BoxGrid {
public:
    struct RayHit {
        int box = -1;
        float distance = 0.0f;
        // Axis of the face the ray entered through.
        int axis = 0;
    };

    // False when the boxes do not suit a grid; the grid is then unusable until the next Build.
    bool Build(std::span<const Bounds> boxes);
    // Takes one box's new place; false when so many boxes wait outside the cells that a Build pays.
    bool Move(int box, const Bounds& bounds);

    // Nearest box entered by the ray within maxDistance that accept(box) takes. Boxes containing the
    // origin, faces included, are skipped. The direction must be normalised.
    template <class Accept>
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, Accept&& accept, RayHit& hit);
    // Every box entered by the ray within maxDistance, once each, in no particular order.
    template <class Visit>
    void RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, Visit&& visit);
    // Every box whose interior overlaps the given box's interior, once each.
    template <class Visit>
    void Overlap(const Bounds& box, Visit&& visit);


private:
    struct Walk;

    using Range = std::array<int, 6>;

    bool Layout(std::span<const Bounds> boxes);
    bool Fill(std::span<const Bounds> boxes);
    int CellIndex(int x, int y, int z) const { return (z * dims_[1] + y) * dims_[0] + x; }
    void CellRange(const Bounds& b, int lo[3], int hi[3]) const;
    bool InsideExtent(const Bounds& b) const;
    template <class F>
    void ForEachCell(const Range& range, F&& f) const {
        for (int z = range[2]; z <= range[5]; ++z)
            for (int y = range[1]; y <= range[4]; ++y)
                for (int x = range[0]; x <= range[3]; ++x) f(CellIndex(x, y, z));
    }
    // False, changing nothing, when a cell of the range has no room left.
    bool EnterCells(int box, const Range& range);
    void LeaveCells(int box);
    void MakeLoose(int box);
    template <class Consider>
    void ConsiderLoose(Consider&& consider) const {
        for (int box : loose_) consider(box);
    }
    // Marks a box seen by the current query; false when it was already.
    bool FirstSight(int box) {
        if (stamps_[box] == query_) return false;
        stamps_[box] = query_;
        return true;
    }
    void NextQuery();
    // A ray running exactly along an inner cell boundary can touch boxes on both sides of it; such
    // rays test every box instead.
    bool RunsAlongBoundary(Vector3 origin, Vector3 direction) const;

    Bounds extent_;
    Vector3 cellSize_;
    Vector3 inverseCellSize_;
    int dims_[3] = {0, 0, 0};
    // Cell c holds items_[cellStart_[c] .. cellStart_[c] + cellCount_[c]), with room up to cellStart_[c + 1].
    std::vector<std::uint32_t> cellStart_;
    std::vector<std::uint16_t> cellCount_;
    std::vector<std::uint32_t> items_;
    std::vector<Bounds> boxes_;
    std::vector<std::uint32_t> stamps_;
    std::uint32_t query_ = 0;
    // The cells each box covers; a box outside the cells has a place in loose_ instead (else -1).
    std::vector<Range> ranges_;
    std::vector<int> looseSlot_;
    std::vector<int> loose_;
};

// Floor and ceiling without a library call, clamped to +-2^30 so that no value, however far or not
// a number, converts outside the int range.
inline constexpr float kCellLimit = 1073741824.0f;
inline int FloorToCell(float v) {
    if (!(v > -kCellLimit)) return -static_cast<int>(kCellLimit);
    if (!(v < kCellLimit)) return static_cast<int>(kCellLimit);
    int i = static_cast<int>(v);
    return i - (v < static_cast<float>(i));
}
inline int CeilToCell(float v) {
    if (!(v > -kCellLimit)) return -static_cast<int>(kCellLimit);
    if (!(v < kCellLimit)) return static_cast<int>(kCellLimit);
    int i = static_cast<int>(v);
    return i + (v > static_cast<float>(i));
}

// Amanatides and Woo's cell walk along a ray, from where it enters the grid.
struct BoxGrid::Walk {
    int cell[3];
    int step[3];
    float next[3];
    float delta[3];
    float exit;
    bool valid = false;

    Walk(const BoxGrid& grid, const BoxRay& ray, float maxDistance) {
        Vector3 origin = ray.origin, direction = ray.direction, inverse = ray.inverse;
        float enter = 0.0f;
        exit = maxDistance;
        for (int a = 0; a < 3; ++a) {
            if (direction[a] == 0.0f) {
                if (origin[a] < grid.extent_.min[a] || origin[a] > grid.extent_.max[a]) return;
                continue;
            }
            float t1 = (grid.extent_.min[a] - origin[a]) * inverse[a], t2 = (grid.extent_.max[a] - origin[a]) * inverse[a];
            enter = Mathf::Max(enter, Mathf::Min(t1, t2));
            exit = Mathf::Min(exit, Mathf::Max(t1, t2));
        }
        if (enter > exit) return;
        Vector3 start = origin + direction * enter;
        for (int a = 0; a < 3; ++a) {
            int c = FloorToCell((start[a] - grid.extent_.min[a]) * grid.inverseCellSize_[a]);
            cell[a] = c < 0 ? 0 : (c >= grid.dims_[a] ? grid.dims_[a] - 1 : c);
            if (direction[a] > 0.0f) {
                step[a] = 1;
                next[a] = (grid.extent_.min[a] + (cell[a] + 1) * grid.cellSize_[a] - origin[a]) * inverse[a];
                delta[a] = grid.cellSize_[a] * inverse[a];
            } else if (direction[a] < 0.0f) {
                step[a] = -1;
                next[a] = (grid.extent_.min[a] + cell[a] * grid.cellSize_[a] - origin[a]) * inverse[a];
                delta[a] = -grid.cellSize_[a] * inverse[a];
            } else {
                step[a] = 0;
                next[a] = Mathf::Infinity;
                delta[a] = Mathf::Infinity;
            }
        }
        valid = true;
    }

    // Distance at which the ray leaves the current cell.
    float CellExit() const { return Mathf::Min(Mathf::Min(next[0], next[1]), next[2]); }

    // False once the ray leaves the grid or its length.
    bool Advance(const BoxGrid& grid) {
        int a = next[0] <= next[1] ? (next[0] <= next[2] ? 0 : 2) : (next[1] <= next[2] ? 1 : 2);
        if (next[a] > exit) return false;
        cell[a] += step[a];
        if (cell[a] < 0 || cell[a] >= grid.dims_[a]) return false;
        next[a] += delta[a];
        return true;
    }
};

inline bool BoxGrid::RunsAlongBoundary(Vector3 origin, Vector3 direction) const {
    for (int a = 0; a < 3; ++a) {
        if (direction[a] != 0.0f) continue;
        float f = (origin[a] - extent_.min[a]) * inverseCellSize_[a];
        if (f > 0.0f && f < static_cast<float>(dims_[a]) && f == static_cast<float>(FloorToCell(f))) return true;
    }
    return false;
}

template <class Accept>
bool BoxGrid::Raycast(Vector3 origin, Vector3 direction, float maxDistance, Accept&& accept, RayHit& hit) {
    BoxRay ray(origin, direction);
    float best = maxDistance;
    bool found = false;
    auto consider = [&](int box) {
        float distance;
        int axis;
        if (!ray.Enter(boxes_[box], best, distance, axis)) return;
        if (found && distance >= best) return;
        if (!accept(box)) return;
        best = distance;
        hit = {box, distance, axis};
        found = true;
    };
    if (RunsAlongBoundary(origin, direction)) {
        for (int box = 0; box < static_cast<int>(boxes_.size()); ++box) consider(box);
        return found;
    }
    // First, so that the walk can stop as soon as its cells lie beyond the nearest hit.
    ConsiderLoose(consider);
    auto visitCell = [&](int c) {
        for (std::uint32_t i = cellStart_[c], end = i + cellCount_[c]; i < end; ++i) {
            int box = static_cast<int>(items_[i]);
            if (FirstSight(box)) consider(box);
        }
    };
    int axis = (direction.x != 0.0f) + (direction.y != 0.0f) + (direction.z != 0.0f) == 1
                   ? (direction.x != 0.0f ? 0 : (direction.y != 0.0f ? 1 : 2))
                   : -1;
    if (axis >= 0) {
        // Along one axis (every ray of the landing search) the walk is a stride through one row of
        // cells; the direction is exactly +-1 there, which makes the distances plain differences.
        for (int b = 0; b < 3; ++b)
            if (b != axis && (origin[b] < extent_.min[b] || origin[b] > extent_.max[b])) return found;
        float o = origin[axis], lo = extent_.min[axis], size = cellSize_[axis];
        bool up = direction[axis] > 0.0f;
        float enter = Mathf::Max(0.0f, up ? lo - o : o - extent_.max[axis]);
        float exit = Mathf::Min(maxDistance, up ? extent_.max[axis] - o : o - lo);
        if (enter > exit) return found;
        int cell[3];
        for (int b = 0; b < 3; ++b) {
            float p = b != axis ? origin[b] : (up ? o + enter : o - enter);
            cell[b] = std::clamp(FloorToCell((p - extent_.min[b]) * inverseCellSize_[b]), 0, dims_[b] - 1);
        }
        NextQuery();
        int step = up ? 1 : -1;
        int stride = (axis == 0 ? 1 : (axis == 1 ? dims_[0] : dims_[0] * dims_[1])) * step;
        int at = cell[axis];
        int c = CellIndex(cell[0], cell[1], cell[2]);
        for (float cellExit = up ? lo + (at + 1) * size - o : o - (lo + at * size);; cellExit += size) {
            visitCell(c);
            if ((found && best <= cellExit) || cellExit > exit) break;
            at += step;
            if (at < 0 || at >= dims_[axis]) break;
            c += stride;
        }
        return found;
    }
    Walk walk(*this, ray, maxDistance);
    if (!walk.valid) return found;
    NextQuery();
    do {
        visitCell(CellIndex(walk.cell[0], walk.cell[1], walk.cell[2]));
        // Boxes first met in later cells are entered beyond this cell.
        if (found && best <= walk.CellExit()) break;
    } while (walk.Advance(*this));
    return found;
}

template <class Visit>
void BoxGrid::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, Visit&& visit) {
    BoxRay ray(origin, direction);
    auto consider = [&](int box) {
        float distance;
        int axis;
        if (ray.Enter(boxes_[box], maxDistance, distance, axis)) visit(RayHit{box, distance, axis});
    };
    if (RunsAlongBoundary(origin, direction)) {
        for (int box = 0; box < static_cast<int>(boxes_.size()); ++box) consider(box);
        return;
    }
    ConsiderLoose(consider);
    Walk walk(*this, ray, maxDistance);
    if (!walk.valid) return;
    NextQuery();
    do {
        int c = CellIndex(walk.cell[0], walk.cell[1], walk.cell[2]);
        for (std::uint32_t i = cellStart_[c], end = i + cellCount_[c]; i < end; ++i) {
            int box = static_cast<int>(items_[i]);
            if (FirstSight(box)) consider(box);
        }
    } while (walk.Advance(*this));
}

template <class Visit>
void BoxGrid::Overlap(const Bounds& box, Visit&& visit) {
    ConsiderLoose([&](int other) {
        if (boxes_[other].Intersects(box)) visit(other);
    });
    if (!box.Intersects(extent_)) return;
    Range range;
    CellRange(box, range.data(), range.data() + 3);
    NextQuery();
    ForEachCell(range, [&](int c) {
        for (std::uint32_t i = cellStart_[c], end = i + cellCount_[c]; i < end; ++i) {
            int other = static_cast<int>(items_[i]);
            if (FirstSight(other) && boxes_[other].Intersects(box)) visit(other);
        }
    });
}

}  // namespace jorvel
