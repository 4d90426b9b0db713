/*
 * Files boxes into a uniform grid in three steps: Layout picks the cell size and extent, CellRange
 * turns a box into the block of cells it covers, and Fill counts and then writes box indices into
 * one packed array. Build runs all of it, Rebin repeats only Fill within the last layout, and Move
 * swaps a single box's bounds. Move depends on the ranges_ stored by the last Fill, and a zero in
 * dims_[0] makes both Rebin and Move refuse.
 */
#include "engine/physics/BoxGrid.h"

#include <algorithm>
#include <cmath>

namespace jorvel {

namespace {

// More cells than this per box, or boxes per cell, and the tree serves better.
constexpr std::size_t kCellsPerBox = 32;
constexpr std::size_t kMinCells = 4096;
constexpr std::size_t kReferencesPerBox = 8;
constexpr std::uint32_t kMaxPerCell = 64;

}  // namespace

bool BoxGrid::Build(std::span<const Bounds> boxes) {
    dims_[0] = dims_[1] = dims_[2] = 0;
    if (boxes.empty() || !Layout(boxes)) return false;
    return Fill(boxes);
}

bool BoxGrid::Rebin(std::span<const Bounds> boxes) {
    if (dims_[0] == 0 || boxes.size() != boxes_.size()) return false;
    // CellRange clamps to the edge cells, so a box reaching past the extent would be missed by
    // rays that meet it only out there. Refusing here leaves the previous contents untouched.
    for (const Bounds& b : boxes)
        if (b.min.x < extent_.min.x || b.min.y < extent_.min.y || b.min.z < extent_.min.z || b.max.x > extent_.max.x ||
            b.max.y > extent_.max.y || b.max.z > extent_.max.z)
            return false;
    if (Fill(boxes)) return true;
    // Fill has already overwritten boxes_ and perhaps part of the cell data, so the layout is
    // dropped until the next Build.
    dims_[0] = 0;
    return false;
}

bool BoxGrid::Move(int box, const Bounds& bounds) {
    if (dims_[0] == 0 || box < 0 || box >= static_cast<int>(boxes_.size())) return false;
    std::array<int, 6> range;
    CellRange(bounds, range.data(), range.data() + 3);
    // The cells store indices, not bounds, so with an unchanged range only boxes_ needs the new
    // place.
    if (range != ranges_[box]) return false;
    boxes_[box] = bounds;
    return true;
}

bool BoxGrid::Layout(std::span<const Bounds> boxes) {
    Bounds all = boxes.front();
    for (const Bounds& b : boxes) {
        all.min = Vector3::Min(all.min, b.min);
        all.max = Vector3::Max(all.max, b.max);
    }
    // Cells of whole units, about as large as a typical box, with their boundaries halfway between
    // multiples of the cell size: a block centred on a lattice point then fills exactly one cell.
    std::vector<float> sizes(boxes.size());
    Vector3 median;
    for (int a = 0; a < 3; ++a) {
        for (std::size_t i = 0; i < boxes.size(); ++i) sizes[i] = boxes[i].max[a] - boxes[i].min[a];
        // The median keeps a few huge boxes from inflating the cells; an even count takes the
        // upper middle size.
        auto middle = sizes.begin() + static_cast<std::ptrdiff_t>(sizes.size() / 2);
        std::nth_element(sizes.begin(), middle, sizes.end());
        median[a] = *middle;
    }
    // 100 boxes would give 3200, so the minimum of 4096 applies; 1000 boxes allow 32000.
    std::size_t limit = std::max(kMinCells, kCellsPerBox * boxes.size());
    float scale = 1.0f;
    for (;;) {
        double cells = 1.0;
        for (int a = 0; a < 3; ++a) {
            // The 0.001 absorbs rounding noise, so a median of 1.0005 still gives 1 and not 2. The
            // minimum of 1 keeps flat boxes from producing a zero cell size.
            float size = Mathf::Max(std::ceil(median[a] * scale - 0.001f), 1.0f);
            cellSize_[a] = size;
            inverseCellSize_[a] = 1.0f / size;
            // With unit cells, boxes spanning -0.5 to 9.5 start the grid at -0.5 and get 10 cells.
            extent_.min[a] = (std::floor((all.min[a] + 0.5f * size) / size) - 0.5f) * size;
            dims_[a] = std::max(1, CeilToCell((all.max[a] - extent_.min[a]) / size));
            extent_.max[a] = extent_.min[a] + dims_[a] * size;
            cells *= dims_[a];
        }
        if (cells <= static_cast<double>(limit)) return true;
        // Eight times too many cells scales the size by 2.1; the extra 5% helps the loop settle
        // despite the rounding to whole units.
        scale *= static_cast<float>(std::cbrt(cells / static_cast<double>(limit)) * 1.05);
        // Without this an axis with a zero median would stay at size 1 however large scale grows.
        median = Vector3::Max(median, Vector3::one());
    }
}

void BoxGrid::CellRange(const Bounds& b, int lo[3], int hi[3]) const {
    // Cells are half-open, so a box whose face lies on a cell boundary stays out of the next cell.
    for (int a = 0; a < 3; ++a) {
        int first = FloorToCell((b.min[a] - extent_.min[a]) * inverseCellSize_[a]);
        // In unit cells from -0.5, a box from -0.5 to 0.5 gives first 0 and last 0. A flat box at
        // 0.5 gives first 1 and last 0, which the clamp to lo raises to 1.
        int last = CeilToCell((b.max[a] - extent_.min[a]) * inverseCellSize_[a]) - 1;
        lo[a] = std::clamp(first, 0, dims_[a] - 1);
        hi[a] = std::clamp(last, lo[a], dims_[a] - 1);
    }
}

bool BoxGrid::Fill(std::span<const Bounds> boxes) {
    boxes_.assign(boxes.begin(), boxes.end());
    std::size_t cells = static_cast<std::size_t>(dims_[0]) * dims_[1] * dims_[2];
    cellStart_.assign(cells + 1, 0);
    ranges_.resize(boxes_.size());
    std::size_t references = 0;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        int* lo = ranges_[i].data();
        int* hi = lo + 3;
        CellRange(boxes_[i], lo, hi);
        references += static_cast<std::size_t>(hi[0] - lo[0] + 1) * (hi[1] - lo[1] + 1) * (hi[2] - lo[2] + 1);
        // Tested before the cells are touched, so one enormous box is refused without walking its
        // whole range. Ten boxes may use up to 144 references.
        if (references > kReferencesPerBox * boxes_.size() + 64) return false;
        for (int z = lo[2]; z <= hi[2]; ++z)
            for (int y = lo[1]; y <= hi[1]; ++y)
                for (int x = lo[0]; x <= hi[0]; ++x) ++cellStart_[CellIndex(x, y, z) + 1];
    }
    // Counts sit one slot late, so the running sum turns them into start offsets: 2, 0, 3 becomes
    // 0, 2, 2, 5. Slot c + 1 is still a plain count when it is compared with the limit.
    for (std::size_t c = 0; c < cells; ++c) {
        if (cellStart_[c + 1] > kMaxPerCell) return false;
        cellStart_[c + 1] += cellStart_[c];
    }
    items_.resize(references);
    // Writing advances a copy of the starts, since cellStart_ must keep them for queries.
    fillCursor_.assign(cellStart_.begin(), cellStart_.end() - 1);
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const int* lo = ranges_[i].data();
        const int* hi = lo + 3;
        for (int z = lo[2]; z <= hi[2]; ++z)
            for (int y = lo[1]; y <= hi[1]; ++y)
                for (int x = lo[0]; x <= hi[0]; ++x)
                    items_[fillCursor_[CellIndex(x, y, z)]++] = static_cast<std::uint32_t>(i);
    }
    // Old stamps stay valid for an unchanged count, because NextQuery moves query_ on before it is
    // compared.
    if (stamps_.size() != boxes_.size()) {
        stamps_.assign(boxes_.size(), 0);
        query_ = 0;
    }
    return true;
}

void BoxGrid::NextQuery() {
    // After the counter wraps, stamps from long ago could match again and hide boxes, so they are
    // cleared and 0 stays reserved for "never seen".
    if (++query_ == 0) {
        std::fill(stamps_.begin(), stamps_.end(), 0);
        query_ = 1;
    }
}

}  // namespace jorvel
